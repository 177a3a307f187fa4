#include "SceneSteps.h"

#include "KaveloServerProcess.h"
#include "core/AppContext.h"
#include "session/SessionController.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMetaMethod>
#include <QObject>
#include <QTimer>

#include <stdexcept>

namespace kavelo::gallery {

namespace {

QObject *target(SceneEnv *env)
{
    QObject *object = env->screen ? env->screen : env->view;
    if (!object)
        throw std::runtime_error("no screen to drive");
    return object;
}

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
            if (!value.convert(m.parameterMetaType(0)))
                throw std::runtime_error(std::string("argument of ") + method + " has the wrong type");
            ok = m.invoke(object, Qt::DirectConnection, QGenericArgument(value.typeName(), value.constData()));
        }
        if (!ok)
            throw std::runtime_error(std::string("calling ") + method + " failed");
        return;
    }
    throw std::runtime_error(std::string(meta->className()) + " has no method " + method);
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

QCoro::Task<> linkTenant(SceneEnv *env, QString subdomain)
{
    co_await env->context->session().linkTenant(subdomain);
}

void setScreenProperty(SceneEnv *env, const char *name, const QVariant &value)
{
    QObject *object = target(env);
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

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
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
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace kavelo::gallery
