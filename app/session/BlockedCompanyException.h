#pragma once
#include <QString>
#include <stdexcept>

// Raised by login and company selection when the company is blocked; message
// is the block code ("BLOCKED_PAYMENT", "MAINTENANCE" or "SUSPENDED").
class BlockedCompanyException : public std::exception
{
public:
    explicit BlockedCompanyException(QString message)
        : m_message(std::move(message))
        , m_text(QStringLiteral("BlockedCompanyException: ") + m_message)
        , m_utf8(m_text.toUtf8())
    {
    }
    const QString &message() const { return m_message; }
    QString text() const { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

    static bool isBlockCode(const QString &code)
    {
        return code == QLatin1String("BLOCKED_PAYMENT") || code == QLatin1String("MAINTENANCE")
            || code == QLatin1String("SUSPENDED");
    }

private:
    QString m_message;
    QString m_text;
    QByteArray m_utf8;
};
