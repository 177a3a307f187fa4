#pragma once
#include <QCoroTask>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ApiClient;
class AppContext;
class SessionController;

// Common base of every screen and sheet class: the loading flag, the load
// error text, the 4-second message bar, the sheet result and a liveness
// guard. After every co_await a screen checks its guard and, when the view
// has gone, returns without touching its state.
//
//     auto alive = beginLoad();
//     const QJsonValue json = co_await api().get(path, {}, this);
//     if (!alive) co_return;
//
// Requests pass `this` as their context, so they are aborted when the
// screen is destroyed.
//
// Properties are FINAL: qmlcachegen compiles a view's bindings to C++ only
// when no QML subclass can shadow what they read.
class ScreenBase : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged FINAL)

public:
    explicit ScreenBase(QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    QString error() const { return m_error; }
    bool hasError() const { return !m_error.isEmpty(); }

Q_SIGNALS:
    void loadingChanged();
    void errorChanged();
    // A transient message for the app's message bar (shown 4 seconds).
    void message(const QString &text);
    // A sheet closes with its result; the opener reloads on success.
    void finished(bool success);

protected:
    using Guard = QPointer<ScreenBase>;

    // loading = true, error cleared; returns the liveness guard.
    Guard beginLoad();
    // loading = false.
    void endLoad();
    Guard guard() { return Guard(this); }
    void setLoading(bool loading);
    void setError(const QString &error);
    void clearError() { setError(QString()); }

    // A sheet's form submission: POST `body` to `path` with the loading flag
    // on; success closes the sheet with a success result, a failure shows
    // `failure` and keeps the entries.
    QCoro::Task<> postAndFinish(QString path, QJsonValue body, QString failure);

    AppContext &context() const;
    SessionController &session() const;
    ApiClient &api() const;

private:
    bool m_loading = false;
    QString m_error;
};
