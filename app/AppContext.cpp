#include "AppContext.h"

#include "session/ApiClient.h"
#include "session/AppPrefs.h"
#include "session/SecureStorage.h"
#include "session/SessionController.h"
#include "services/PushService.h"
#include "services/WidgetService.h"
#include "providers/BuildingNotifier.h"
#include "providers/ConnectivityNotifier.h"
#include "providers/LocaleNotifier.h"
#include "providers/ThemeNotifier.h"
#include "screens/Navigator.h"

#include <QNetworkAccessManager>

namespace {
AppContext *s_instance = nullptr;
}

AppContext::AppContext(PlatformServices platform, QString defaultApiBaseUrl, QObject *parent)
    : QObject(parent)
    , m_platform(std::move(platform))
    , m_defaultApiBaseUrl(defaultApiBaseUrl)
    , m_network(std::make_unique<QNetworkAccessManager>())
    , m_prefs(std::make_unique<AppPrefs>(*m_platform.preferences))
    , m_secureStorage(std::make_unique<SecureStorage>(*m_platform.secureStore))
{
    m_network->setTransferTimeout(ApiClient::DefaultTimeoutMs);
    m_session = std::make_unique<SessionController>(*m_network, *m_secureStorage, *m_prefs, *m_platform.localAuth,
                                                    std::move(defaultApiBaseUrl));
    m_buildings = std::make_unique<BuildingNotifier>(m_session->apiClient());
    m_theme = std::make_unique<ThemeNotifier>(*m_prefs);
    m_locale = std::make_unique<LocaleNotifier>(*m_prefs);
    m_navigator = std::make_unique<Navigator>(nullptr);
    m_widgets = std::make_unique<WidgetService>(*m_platform.widgetBridge);
    m_push = std::make_unique<PushService>(*m_platform.pushMessaging);
    m_connectivity = std::make_unique<ConnectivityNotifier>(*m_platform.connectivity);
    connect(m_session.get(), &SessionController::signOutIncomplete, m_navigator.get(),
            [navigator = m_navigator.get()] { navigator->showMessage(SignOutIncompleteMessage); });
    // A sign-out (or a change of company or server) ends the push
    // registration: a token issued while nobody is signed in goes nowhere.
    connect(m_session.get(), &SessionController::changed, m_push.get(),
            [session = m_session.get(), push = m_push.get()](const SessionState &previous) {
                if (previous.user && !session->state().user)
                    push->unregister();
            });
    s_instance = this;
}

AppContext::~AppContext()
{
    // Screens and QML go first (main destroys the engine before the context);
    // the session and the network manager outlive every request.
    m_push.reset();
    m_connectivity.reset();
    m_buildings.reset();
    m_session.reset();
    m_network.reset();
    m_widgets.reset();
    m_theme.reset();
    m_locale.reset();
    m_navigator.reset();
    if (s_instance == this)
        s_instance = nullptr;
}

AppContext *AppContext::instance()
{
    return s_instance;
}

void AppContext::startForFirstPage()
{
    // The widget store (a failure is logged by WidgetService and ignored),
    // then the session restore; the gate shows its loading page meanwhile.
    m_widgets->init();
    m_session->bootstrap();
}

void AppContext::startAfterFirstPage()
{
    if (m_startedAfterFirstPage)
        return;
    m_startedAfterFirstPage = true;
    // Push messaging never fails outward; a sign-in that comes first waits
    // for it (PushService::registerToken). The connectivity flag stays
    // online until the monitor answers.
    m_push->initialize();
    m_platform.connectivity->start();
}

void AppContext::start()
{
    startAfterFirstPage();
    startForFirstPage();
}
