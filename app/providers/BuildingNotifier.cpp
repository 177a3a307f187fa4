/*
 * Loads the administrator's building list through ApiClient and publishes it as BuildingState
 * snapshots. loadTask first publishes the default loading state, awaits GET /buildings, then turns
 * the reply's "buildings" array into the loaded state or, on any std::exception, into the error
 * state. select() edits the current snapshot without reloading. Every change goes through
 * publish(), which drops an equal state and emits changed(previous) before stateChanged.
 */
#include "providers/BuildingNotifier.h"

#include "core/Json.h"
#include "core/ErrorText.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QPointer>

namespace {

BuildingState loadedState(const QJsonValue &json)
{
    BuildingState next;
    next.buildings = json::decodeList<BuildingOption>(json::object(json, "buildings"));
    if (!next.buildings.isEmpty())
        next.selectedId = next.buildings.first().id;
    next.loading = false;
    return next;
}

BuildingState failedState()
{
    BuildingState next;
    next.loading = false;
    next.error = BuildingNotifier::LoadError;
    return next;
}

} // namespace

BuildingNotifier::BuildingNotifier(ApiClient &api, QObject *parent)
    : QObject(parent)
    , m_api(api)
{
    registerInstance(this);
}

void BuildingNotifier::load()
{
    loadTask();
}

QCoro::Task<> BuildingNotifier::loadTask()
{
    // Each call takes a new generation, and only the latest may publish. If load 1 is still
    // awaiting when load 2 starts, m_generation becomes 2, and load 1's result is dropped at the
    // end.
    const quint64 generation = ++m_generation;
    // The notifier can be destroyed while the request is awaited, so the guard is checked before
    // any member is touched.
    QPointer<BuildingNotifier> alive(this);
    publish(BuildingState());
    const QString path = QStringLiteral("/buildings");
    BuildingState next;
    try {
        const QJsonValue json = co_await m_api.get(path, {}, this);
        if (!alive)
            co_return;
        next = loadedState(json);
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("BuildingNotifier.load failed: ") + errorText(e);
        next = failedState();
    }
    if (generation == m_generation)
        publish(next);
}

void BuildingNotifier::select(const QString &id)
{
    BuildingState next = m_state;
    next.selectedId = id;
    next.loading = false;
    next.error.reset();
    publish(next);
}

void BuildingNotifier::publish(BuildingState next)
{
    if (next == m_state)
        return;
    const BuildingState previous = m_state;
    m_state = std::move(next);
    Q_EMIT changed(previous);
    Q_EMIT stateChanged();
}
