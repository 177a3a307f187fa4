/*
 * Test preferences backed by a QVariantMap. An absent key reads as an invalid QVariant, and
 * values() lets tests inspect everything stored.
 */
#pragma once
#include "platform/Preferences.h"

#include <QVariantMap>

// In-memory preferences, for tests.
class MemoryPreferences final : public Preferences
{
public:
    QVariant value(const QString &key) const override { return m_values.value(key); }
    void setValue(const QString &key, const QVariant &value) override { m_values.insert(key, value); }
    void remove(const QString &key) override { m_values.remove(key); }
    const QVariantMap &values() const { return m_values; }

private:
    QVariantMap m_values;
};
