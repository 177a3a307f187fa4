#pragma once
#include "platform/PlatformServices.h"

#include <QObject>
#include <QString>
#include <memory>

class AppPrefs;
class BuildingNotifier;
class ConnectivityNotifier;
class LocaleNotifier;
class Navigator;
class PushService;
class QNetworkAccessManager;
class SecureStorage;
class SessionController;
class ThemeNotifier;
class WidgetService;

// Owns the process-wide state holders and the platform facilities. Created
// once in main (or by a test) before the QML engine; the holders reach QML
// as singletons.
class AppContext : public QObject
{
    Q_OBJECT
public:
    explicit AppContext(PlatformServices platform, QString defaultApiBaseUrl, QObject *parent = nullptr);
    ~AppContext() override;

    static AppContext *instance();

    // The message bar's text when a sign-out left the stored session behind.
    static inline const QString SignOutIncompleteMessage =
        QStringLiteral("No se pudo borrar la sesión guardada en este dispositivo");

    PlatformServices &platform() { return m_platform; }
    QNetworkAccessManager &network() { return *m_network; }
    AppPrefs &prefs() { return *m_prefs; }
    SecureStorage &secureStorage() { return *m_secureStorage; }
    SessionController &session() { return *m_session; }
    BuildingNotifier &buildings() { return *m_buildings; }
    ThemeNotifier &theme() { return *m_theme; }
    LocaleNotifier &locale() { return *m_locale; }
    // Page pushes, sheets and the message bar of the App's window.
    Navigator &navigator() { return *m_navigator; }
    WidgetService &widgets() { return *m_widgets; }
    PushService &push() { return *m_push; }
    ConnectivityNotifier &connectivity() { return *m_connectivity; }

    // What the first page needs: the widget store, then the session restore
    // (the gate shows its loading page meanwhile).
    void startForFirstPage();
    // What can wait until the first page is on screen: push messaging and
    // the connectivity monitor. Runs once.
    void startAfterFirstPage();
    // Both at once, for callers that draw no first page (tests, the gallery).
    void start();

    // The backend endpoint used when none is stored (a build setting).
    QString defaultApiBaseUrl() const { return m_defaultApiBaseUrl; }

private:
    PlatformServices m_platform;
    QString m_defaultApiBaseUrl;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<AppPrefs> m_prefs;
    std::unique_ptr<SecureStorage> m_secureStorage;
    std::unique_ptr<SessionController> m_session;
    std::unique_ptr<BuildingNotifier> m_buildings;
    std::unique_ptr<ThemeNotifier> m_theme;
    std::unique_ptr<LocaleNotifier> m_locale;
    std::unique_ptr<Navigator> m_navigator;
    std::unique_ptr<WidgetService> m_widgets;
    std::unique_ptr<PushService> m_push;
    std::unique_ptr<ConnectivityNotifier> m_connectivity;
    bool m_startedAfterFirstPage = false;
};
