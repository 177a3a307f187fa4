/*
 * Backs Preferences with a QSettings INI file; the default constructor only picks the path and
 * delegates to the path constructor. Every write or removal is followed by sync(), so the change
 * reaches the file at once rather than at some later flush.
 */
#include "platform/SettingsPreferences.h"

#include <QStandardPaths>

SettingsPreferences::SettingsPreferences()
    : SettingsPreferences(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                          + QStringLiteral("/preferences.ini"))
{
}

SettingsPreferences::SettingsPreferences(const QString &iniPath)
    : m_settings(iniPath, QSettings::IniFormat)
{
}

QVariant SettingsPreferences::value(const QString &key) const
{
    return m_settings.value(key);
}

void SettingsPreferences::setValue(const QString &key, const QVariant &value)
{
    m_settings.setValue(key, value);
    m_settings.sync();
}

void SettingsPreferences::remove(const QString &key)
{
    m_settings.remove(key);
    m_settings.sync();
}
