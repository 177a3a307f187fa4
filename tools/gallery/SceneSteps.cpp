/*
 * Gives scene steps the means to sign in, to reach the in-memory platform and to drive a screen's
 * class through its meta-object only, plus helpers that build `Scene` values. Property writes and
 * method calls go to the screen's class found in the view, or to the view's root when no class was
 * found. `invoke` looks a method up by name and argument count, so scenes need no screen headers.
 * Waiting is done by spinning nested event loops (`pause`, `waitUntil`, `postNow`), so network
 * replies and QML updates keep being delivered while a step blocks.
 */
#include "SceneSteps.h"

#include "KaveloServerProcess.h"
#include "AppContext.h"
#include "platform/MemoryLocalAuth.h"
#include "session/SessionController.h"
#include "screens/Navigator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMetaMethod>
#include <QObject>
#include <QTimer>

#include <stdexcept>

namespace kavelo::gallery {

namespace {

// The screen's class wins over the view's root; with neither set, the step fails by throwing.
QObject *target(SceneEnv *env)
{
    QObject *object = env->screen ? env->screen : env->view;
    if (!object)
        throw std::runtime_error("no screen to drive");
    return object;
}

// Scans every method, inherited ones included, and calls the first whose name and parameter count
// (0 or 1) match, so of two overloads with one parameter only the earlier in meta-object order is
// reachable. The call is direct and synchronous.
void invoke(QObject *object, const char *method, const QVariant *argument)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.name() != method || m.parameterCount() != (argument ? 1 : 0))
            continue;
        bool ok = false;
        if (!argument) {
            ok = m.invoke(object, Qt::DirectConnection);
        } else {
            QVariant value = *argument;
            // Converts in place to the parameter's type, for instance an int 0 to a declared int,
            // and throws when no conversion exists.
            if (!value.convert(m.parameterMetaType(0)))
                throw std::runtime_error(std::string("argument of ") + method + " has the wrong type");
            // The generic argument only points into `value`, which stays alive until the call
            // returns.
            ok = m.invoke(object, Qt::DirectConnection, QGenericArgument(value.typeName(), value.constData()));
        }
        if (!ok)
            throw std::runtime_error(std::string("calling ") + method + " failed");
        return;
    }
    throw std::runtime_error(std::string(meta->className()) + " has no method " + method);
}

// One blocking POST; the answer's JSON object (empty on failure).
QJsonObject postNow(const QString &url, const QJsonObject &body)
{
    // The nested loop quits on `finished`, which is also emitted on error or when the 15000 ms
    // transfer timeout aborts, so the call cannot hang past it. A failed request and an answer
    // that is not a JSON object both give an empty object.
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(15000);
    QNetworkReply *reply = manager.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonObject answer = reply->error() == QNetworkReply::NoError
                                   ? QJsonDocument::fromJson(reply->readAll()).object()
                                   : QJsonObject();
    reply->deleteLater();
    return answer;
}

// The login answer of `email` with the user's role replaced; empty on failure.
QByteArray loginAnswerWithRole(const QString &baseUrl, const QString &email, const QString &role)
{
    // Performs a real login over HTTP, so the tokens in the result are genuine, and only the
    // `role` inside `user` is overwritten. An answer without a `user` object, including a failed
    // request, gives an empty array.
    QJsonObject credentials;
    credentials.insert(QStringLiteral("email"), email);
    credentials.insert(QStringLiteral("password"), demoPassword());
    QJsonObject answer = postNow(baseUrl + QStringLiteral("/auth/login"), credentials);
    if (!answer.value(QStringLiteral("user")).isObject())
        return {};
    QJsonObject user = answer.value(QStringLiteral("user")).toObject();
    user.insert(QStringLiteral("role"), role);
    answer.insert(QStringLiteral("user"), user);
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

} // namespace

QString demoPassword()
{
    return kavelo::test::KaveloServerProcess::demoPassword();
}

QCoro::Task<> signIn(SceneEnv *env, QString email)
{
    co_await env->context->session().login(email, demoPassword());
}

QCoro::Task<> signInWithRole(SceneEnv *env, QString email, QString role)
{
    // The fault is queued only after the direct login has been answered, so it is the session's
    // own login that receives the replayed answer with status 200.
    const QByteArray answer = loginAnswerWithRole(env->server->baseUrl(), email, role);
    if (answer.isEmpty() || !env->server->queueFault(QStringLiteral("POST"), QStringLiteral("/auth/login"), 200, answer))
        throw std::runtime_error("cannot prepare the login answer");
    co_await env->context->session().login(email, demoPassword());
}

MemoryLocalAuth &localAuth(SceneEnv *env)
{
    // Throws when the platform's local authentication is of any other type.
    auto *auth = dynamic_cast<MemoryLocalAuth *>(env->context->platform().localAuth.get());
    if (!auth)
        throw std::runtime_error("the platform's local authentication is not the in-memory one");
    return *auth;
}

QCoro::Task<> linkTenant(SceneEnv *env, QString subdomain)
{
    co_await env->context->session().linkTenant(subdomain);
}

void setScreenProperty(SceneEnv *env, const char *name, const QVariant &value)
{
    QObject *object = target(env);
    // Checked first because `setProperty` with an unknown name adds a dynamic property and returns
    // false; without the check the error would say "cannot set" instead of naming the missing
    // property.
    if (object->metaObject()->indexOfProperty(name) < 0)
        throw std::runtime_error(std::string(object->metaObject()->className()) + " has no property " + name);
    if (!object->setProperty(name, value))
        throw std::runtime_error(std::string("cannot set ") + name);
}

void callScreen(SceneEnv *env, const char *method)
{
    invoke(target(env), method, nullptr);
}

void callScreen(SceneEnv *env, const char *method, const QVariant &argument)
{
    invoke(target(env), method, &argument);
}

void callShellPage(SceneEnv *env, const char *method, const QVariant &argument)
{
    // Walks from the screen up to the view, then through `body.item` to the shown page. Any
    // missing link leaves `page` null and ends in the throw below.
    QObject *view = env->screen ? env->screen->parent() : nullptr;
    QObject *body = view ? view->property("body").value<QObject *>() : nullptr;
    QObject *page = body ? body->property("item").value<QObject *>() : nullptr;
    // A building's page holds the page in its own loader.
    if (QObject *inner = page ? page->property("page").value<QObject *>() : nullptr) {
        // The inner loader fills `item` asynchronously. If the wait times out, `page` becomes null
        // and the call throws "no page".
        waitUntil([inner] { return inner->property("item").value<QObject *>() != nullptr; });
        page = inner->property("item").value<QObject *>();
    }
    QObject *logic = page ? page->property("logic").value<QObject *>() : nullptr;
    if (!logic)
        throw std::runtime_error("the shell shows no page with a screen class");
    // A timeout here is ignored; the method is called anyway.
    waitUntil([logic] { return !logic->property("loading").toBool(); });
    invoke(logic, method, &argument);
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    // `done` is tested before the deadline, so a condition already true returns true even with a
    // zero timeout. Otherwise it polls every 20 ms: 15000 ms allows about 750 polls.
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        pause(20);
    }
    return true;
}

void pause(int ms)
{
    // While it waits, other events are handled, so replies and bindings can complete.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

Scene viewScene(const char *folder, const char *name, const char *state, QVariantMap properties, SceneStep prepare,
                SceneStep drive)
{
    // The view URL comes from the name plus "View": "LoginScreen" gives
    // `Navigator::viewUrl("LoginScreenView")`. `cleanup`, `picture` and `screenClass` keep their
    // defaults, so the class searched for is the name.
    Scene s;
    s.name = QLatin1String(name);
    s.state = QLatin1String(state);
    s.folder = QLatin1String(folder);
    s.view = Navigator::viewUrl(QLatin1String(name) + QStringLiteral("View"));
    s.properties = std::move(properties);
    s.prepare = prepare;
    s.drive = drive;
    return s;
}

namespace {

Scene sized(Scene scene, const QString &label, QSize size)
{
    // The label goes in front of any state. State "visit" becomes "desktop-visit", so the file
    // stem is "ReceptionHomeScreen-desktop-visit". An empty state becomes just "desktop".
    scene.state = scene.state.isEmpty() ? label : label + QLatin1Char('-') + scene.state;
    scene.size = size;
    return scene;
}

} // namespace

Scene onTablet(Scene scene)
{
    return sized(std::move(scene), QStringLiteral("tablet"), TabletSize);
}

Scene onDesktop(Scene scene)
{
    return sized(std::move(scene), QStringLiteral("desktop"), DesktopSize);
}

QVariantMap buildingProperty(const char *id)
{
    return {{QStringLiteral("buildingId"), QLatin1String(id)}};
}

} // namespace kavelo::gallery
