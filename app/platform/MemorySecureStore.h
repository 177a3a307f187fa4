#pragma once
#include "platform/SecureStore.h"

#include <QCoroTimer>
#include <QHash>
#include <chrono>
#include <optional>
#include <stdexcept>

// A secure store kept in process memory. Used by tests, and by the desktop
// build when no keychain answers (the session then lasts for the process).
class MemorySecureStore final : public SecureStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        if (!m_values.contains(key))
            co_return std::nullopt;
        co_return m_values.value(key);
    }
    QCoro::Task<> write(QString key, QString value) override
    {
        if (writeDelayMs > 0) {
            ++writesUnderWay;
            co_await QCoro::sleepFor(std::chrono::milliseconds(writeDelayMs));
            --writesUnderWay;
        }
        if (failWritesWith)
            throw std::runtime_error(failWritesWith->toStdString());
        m_values.insert(key, value);
        co_return;
    }
    QCoro::Task<> remove(QString key) override
    {
        if (failWritesWith)
            throw std::runtime_error(failWritesWith->toStdString());
        m_values.remove(key);
        co_return;
    }

    const QHash<QString, QString> &values() const { return m_values; }

    // Set by tests: every write and removal fails with this text.
    std::optional<QString> failWritesWith;
    // Set by tests: each write finishes this much later, as a keychain's does.
    int writeDelayMs = 0;
    int writesUnderWay = 0;

private:
    QHash<QString, QString> m_values;
};
