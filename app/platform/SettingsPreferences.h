#pragma once
#include "platform/Preferences.h"

#include <QSettings>

// The desktop preferences: an INI file in the standard app config location.
class SettingsPreferences final : public Preferences
{
public:
    SettingsPreferences();
    explicit SettingsPreferences(const QString &iniPath);

    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;
    QString fileName() const { return m_settings.fileName(); }

private:
    mutable QSettings m_settings;
};
