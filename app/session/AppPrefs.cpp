/*
 * Typed accessors over the injected Preferences store: each getter reads one fixed key through
 * string() or flag(), each setter writes that key, and the clear methods remove keys. Keys that
 * hold nothing come back as std::nullopt or false rather than as defaults. Window geometry is
 * written as four space-separated integers and parsed back with strict checks. setTenant and
 * clearTenant always handle the subdomain and the tenant JSON together.
 */
#include "session/AppPrefs.h"

#include "platform/Preferences.h"

#include <QStringList>

AppPrefs::AppPrefs(Preferences &prefs)
    : m_prefs(prefs)
{
}

std::optional<QString> AppPrefs::string(const QString &key) const
{
    // Only an invalid QVariant yields nullopt; a stored empty string comes back as an empty
    // QString, so it stays distinct from no value.
    const QVariant v = m_prefs.value(key);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

bool AppPrefs::flag(const QString &key) const
{
    const QVariant v = m_prefs.value(key);
    // INI files hand booleans back as the text "true".
    return v.isValid() && (v.typeId() == QMetaType::Bool ? v.toBool() : v.toString() == QLatin1String("true"));
}

std::optional<QString> AppPrefs::getApiBaseUrl() const { return string(ApiBaseUrlKey); }
void AppPrefs::setApiBaseUrl(const QString &url) { m_prefs.setValue(ApiBaseUrlKey, url); }
void AppPrefs::clearApiBaseUrl() { m_prefs.remove(ApiBaseUrlKey); }

std::optional<QString> AppPrefs::getTenantJson() const { return string(TenantJsonKey); }

// Both keys are written so the subdomain and the tenant JSON describe the same company;
// getTenantJson reads only the JSON.
void AppPrefs::setTenant(const QString &subdomain, const QString &tenantJson)
{
    m_prefs.setValue(TenantSubdomainKey, subdomain);
    m_prefs.setValue(TenantJsonKey, tenantJson);
}

void AppPrefs::clearTenant()
{
    m_prefs.remove(TenantSubdomainKey);
    m_prefs.remove(TenantJsonKey);
}

bool AppPrefs::getBiometricEnabled() const { return flag(BiometricEnabledKey); }
void AppPrefs::setBiometricEnabled(bool enabled) { m_prefs.setValue(BiometricEnabledKey, enabled); }

bool AppPrefs::getOnboardingShown() const { return flag(OnboardingShownKey); }
// There is no counterpart that clears this flag; once set it stays true.
void AppPrefs::setOnboardingShown() { m_prefs.setValue(OnboardingShownKey, true); }

std::optional<QString> AppPrefs::getLocale() const { return string(LocaleKey); }
void AppPrefs::setLocale(const QString &code) { m_prefs.setValue(LocaleKey, code); }

std::optional<QString> AppPrefs::getThemeMode() const { return string(ThemeModeKey); }
void AppPrefs::setThemeMode(const QString &mode) { m_prefs.setValue(ThemeModeKey, mode); }

// Stored as "x y width height".
std::optional<QRect> AppPrefs::getWindowGeometry() const
{
    const auto text = string(WindowGeometryKey);
    if (!text)
        return std::nullopt;
    // Example: "10 20 800 600" splits into four parts and becomes QRect(10, 20, 800, 600); a
    // doubled space yields five parts, and any count other than four gives nullopt.
    const QStringList parts = text->split(QLatin1Char(' '));
    if (parts.size() != 4)
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QRect geometry(numbers[0], numbers[1], numbers[2], numbers[3]);
    // isValid rejects a non-positive width or height, so "0 0 0 0" is treated as unreadable.
    if (!geometry.isValid())
        return std::nullopt;
    return geometry;
}

void AppPrefs::setWindowGeometry(const QRect &geometry)
{
    // Writes the exact format getWindowGeometry parses; an invalid rect stored here reads back as
    // nullopt.
    m_prefs.setValue(WindowGeometryKey, QStringLiteral("%1 %2 %3 %4")
                                            .arg(geometry.x())
                                            .arg(geometry.y())
                                            .arg(geometry.width())
                                            .arg(geometry.height()));
}
