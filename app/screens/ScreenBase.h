#pragma once
#include "core/SlicedJson.h"
#include "session/ApiClient.h"

#include <QCoroTask>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrlQuery>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <utility>

class AppContext;
class SessionController;
template<typename T>
class PagedListModel;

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

    // One load of what the screen shows, the sequence every list screen
    // follows: loading on and the error cleared; `fetch()` (a callable
    // answering a QCoro::Task of the data) is awaited; then, when the screen
    // is still shown and no newer load has started meanwhile, `store` takes
    // the data. A failure of the request or of the decoding (in `fetch` or
    // in `store`) is logged and shows `failure`; what was held stays.
    // Loading ends with the newest load.
    //
    //     loadLatest([this] { return api().get(path, {}, this); },
    //                [this](QJsonValue json) { m_items = json::decodeList<Item>(json); Q_EMIT itemsChanged(); },
    //                LoadError);
    //
    // (loadGet(path, query, store, failure) is that load of one GET.)
    template<typename Fetch, typename Store>
    QCoro::Task<> loadLatest(Fetch fetch, Store store, QString failure);

    // loadLatest over one GET of `path` with `query`: `store` takes the
    // answer's body (a QJsonValue).
    template<typename Store>
    QCoro::Task<> loadGet(QString path, QUrlQuery query, Store store, QString failure)
    {
        return loadLatest([this, path, query] { return api().get(path, query, this); }, std::move(store), failure);
    }

    // loadLatest over one GET of `path` with `query` whose answer is a list
    // (or a paged answer's "data") of T records, decoded in slices between
    // event-loop turns: `store` takes the QList<T>.
    template<typename T, typename Store>
    QCoro::Task<> loadList(QString path, QUrlQuery query, Store store, QString failure)
    {
        return loadLatest([this, path, query] { return getList<T>(path, query); }, std::move(store), failure);
    }

    // loadLatest over one page of a paged list (PagedListModel<T>::fetch):
    // page 1 replaces what the list holds, a later page ("Cargar más") is
    // appended.
    template<typename T>
    QCoro::Task<> loadPage(PagedListModel<T> &list, QString path, int page, int limit, QString failure,
                           QUrlQuery extra = {});

    // Whether a load has started (a screen whose building changes reloads
    // only once it has loaded).
    bool loadStarted() const { return m_loadSerial > 0; }

    // A sheet's form submission: POST `body` to `path` with the loading flag
    // on; success closes the sheet with a success result, a failure shows
    // `failure` and keeps the entries.
    QCoro::Task<> postAndFinish(QString path, QJsonValue body, QString failure);

    // GET `path` with `query`, its answer decoded as a list of T records in
    // slices; the decoding stops when this screen goes.
    template<typename T>
    QCoro::Task<QList<T>> getList(QString path, QUrlQuery query);

    AppContext &context() const;
    SessionController &session() const;
    ApiClient &api() const;

private:
    void logLoadFailure(const std::exception &error) const;

    bool m_loading = false;
    QString m_error;
    int m_loadSerial = 0;
};

template<typename Fetch, typename Store>
QCoro::Task<> ScreenBase::loadLatest(Fetch fetch, Store store, QString failure)
{
    const int serial = ++m_loadSerial;
    auto alive = beginLoad();
    try {
        auto data = co_await fetch();
        if (!alive || serial != m_loadSerial)
            co_return;
        store(std::move(data));
    } catch (const std::exception &e) {
        if (!alive || serial != m_loadSerial)
            co_return;
        logLoadFailure(e);
        setError(failure);
    }
    endLoad();
}

template<typename T>
QCoro::Task<QList<T>> ScreenBase::getList(QString path, QUrlQuery query)
{
    std::function<bool()> wanted = json::whileAlive(this); // `this` may be gone after the request
    const QJsonValue answer = co_await api().get(path, query, this);
    co_return co_await json::decodeListSliced<T>(answer, std::move(wanted));
}

template<typename T>
QCoro::Task<> ScreenBase::loadPage(PagedListModel<T> &list, QString path, int page, int limit, QString failure,
                                   QUrlQuery extra)
{
    PagedListModel<T> *target = &list;
    return loadLatest(
        [this, path, page, limit, extra] { return PagedListModel<T>::fetch(api(), path, page, limit, this, extra); },
        [target, page](typename PagedListModel<T>::Page answer) {
            if (page > 1)
                target->append(std::move(answer));
            else
                target->reset(std::move(answer));
        },
        failure);
}
