/*
 * Declares AppPrefs, which holds a reference to Preferences and exposes one getter and setter per
 * key; the key strings are public constants so other code can use the same names.
 */
#pragma once
#include <QRect>
#include <QString>
#include <optional>

class Preferences;

// The only code that touches the plain preferences.
class AppPrefs
{
public:
    // These strings are the stored identifiers; renaming one leaves values saved under the old
    // name unread.
    static inline const QString ApiBaseUrlKey = QStringLiteral("api_base_url");
    static inline const QString TenantSubdomainKey = QStringLiteral("tenant_subdomain");
    static inline const QString TenantJsonKey = QStringLiteral("tenant_json");
    static inline const QString BiometricEnabledKey = QStringLiteral("biometric_enabled");
    static inline const QString OnboardingShownKey = QStringLiteral("onboarding_shown");
    static inline const QString LocaleKey = QStringLiteral("locale");
    static inline const QString ThemeModeKey = QStringLiteral("theme_mode");
    static inline const QString WindowGeometryKey = QStringLiteral("window_geometry");

    // Only a reference is kept, so prefs must outlive this object.
    explicit AppPrefs(Preferences &prefs);

    std::optional<QString> getApiBaseUrl() const;
    void setApiBaseUrl(const QString &url);
    void clearApiBaseUrl();

    std::optional<QString> getTenantJson() const;
    // There is no subdomain getter; the subdomain is written with the JSON and removed with it by
    // clearTenant.
    void setTenant(const QString &subdomain, const QString &tenantJson);
    void clearTenant();

    bool getBiometricEnabled() const;
    void setBiometricEnabled(bool enabled);

    bool getOnboardingShown() const;
    void setOnboardingShown();

    std::optional<QString> getLocale() const;
    void setLocale(const QString &code);

    std::optional<QString> getThemeMode() const;
    void setThemeMode(const QString &mode);

    // The App window's last place and size; none when never stored or
    // unreadable.
    std::optional<QRect> getWindowGeometry() const;
    void setWindowGeometry(const QRect &geometry);

private:
    std::optional<QString> string(const QString &key) const;
    // True for a stored bool true or the text "true"; anything else, including no value, is false.
    bool flag(const QString &key) const;

    Preferences &m_prefs;
};
