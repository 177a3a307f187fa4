#include "AppLauncher.h"

#include "AppContext.h"
#include "fonts.h"
#include "screens/account/SessionGate.h"
#include "services/WindowPlacement.h"
#include "session/SessionController.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>

namespace {
const QUrl RootUrl(QStringLiteral("qrc:/Kavelo/KaveloApp.qml"));
} // namespace

AppLauncher::AppLauncher(PlatformServices platform, QString defaultApiBaseUrl, QObject *parent)
    : QObject(parent)
    , m_context(std::make_unique<AppContext>(std::move(platform), std::move(defaultApiBaseUrl)))
{
}

AppLauncher::~AppLauncher()
{
    if (m_fonts)
        m_fonts->wait();
    // Stores a pending change while the window and the preferences live.
    m_placement.reset();
    m_rootType.reset();
    m_engine.reset();
    m_context.reset();
}

void AppLauncher::start()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_rootType = std::make_unique<QQmlComponent>(m_engine.get(), RootUrl, QQmlComponent::Asynchronous);

    m_context->startForFirstPage();

    // The fonts the sign-in pages draw go to a worker: the loader thread
    // hands each module's engine set-up to this thread and waits for it, so
    // this thread stays free.
    m_fonts.reset(QThread::create([] { mobileui::addFonts(mobileui::FontSet::SignIn); }));
    m_fonts->start();

    // Always from the event loop, so that failed() can end it.
    if (m_rootType->isLoading())
        connect(m_rootType.get(), &QQmlComponent::statusChanged, this, &AppLauncher::createRoot);
    else
        QMetaObject::invokeMethod(this, &AppLauncher::createRoot, Qt::QueuedConnection);
}

void AppLauncher::createRoot()
{
    if (m_rootCreated || m_rootType->isLoading())
        return;
    m_rootCreated = true;
    if (m_rootType->isError()) {
        Q_EMIT failed(m_rootType->errorString());
        return;
    }
    // Waits for the worker's fonts, then sets the application font.
    mobileui::registerFonts(mobileui::FontSet::SignIn);
    // The root's types are loaded by now. The gate's page loads its own
    // meanwhile, while the window is built around the gate.
    const QQmlComponent pageType(m_engine.get(), SessionGate::pageUrlFor(m_context->session().state()),
                                 QQmlComponent::Asynchronous);
    m_engine->load(RootUrl);

    const QList<QObject *> roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
    if (!m_window) {
        Q_EMIT failed(QStringLiteral("%1 did not create a window").arg(RootUrl.toString()));
        return;
    }
    m_placement = std::make_unique<WindowPlacement>(m_window, m_context->prefs());
    // Queued: the render thread may emit it.
    connect(m_window, &QQuickWindow::frameSwapped, this, &AppLauncher::onFrameSwapped, Qt::QueuedConnection);
    Q_EMIT windowCreated(m_window);
}

void AppLauncher::onFrameSwapped()
{
    if (m_context->session().state().status == SessionStatus::Loading)
        return;
    disconnect(m_window, &QQuickWindow::frameSwapped, this, &AppLauncher::onFrameSwapped);
    m_context->startAfterFirstPage();
    addRemainingFonts();
}

void AppLauncher::addRemainingFonts()
{
    // One file per event-loop turn (about half a millisecond each), so that
    // frames and input go on meanwhile. A page that needs them sooner adds
    // the rest at once (SessionGate).
    if (mobileui::addNextFont())
        QTimer::singleShot(0, this, &AppLauncher::addRemainingFonts);
}
