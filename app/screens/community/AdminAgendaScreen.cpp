/*
 * Shows a building's agenda from two lists loaded together under /buildings/<id>/agenda: events
 * and their occurrences. loadTask requests both in parallel, and only when both answer are
 * m_events and m_occurrences replaced and agendaChanged emitted. days() groups the occurrences by
 * day on every read. edit and create open the event sheet, and a successful finish of that sheet
 * reloads. remove deletes an event and reloads, or shows DeleteError.
 */
#include "screens/community/AdminAgendaScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "models/community/AgendaDay.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"
#include "session/ParallelGet.h"

#include <QDebug>

AdminAgendaScreen::AdminAgendaScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QString AdminAgendaScreen::agendaPath() const
{
    return QStringLiteral("/buildings/%1/agenda").arg(m_buildingId);
}

QVariantList AdminAgendaScreen::days() const
{
    return toVariantList(AgendaDay::group(m_occurrences));
}

void AdminAgendaScreen::load()
{
    loadTask();
}

QCoro::Task<> AdminAgendaScreen::loadTask()
{
    // Both requests start at once; both must succeed.
    const QList<GetRequest> requests{{agendaPath() + QStringLiteral("/events"), {}},
                                     {agendaPath() + QStringLiteral("/occurrences"), {}}};
    // The first lambda builds the parallel request when called. The second decodes both lists into
    // locals before moving them into the members, so the two are replaced together.
    return loadLatest([this, requests] { return getAll(api(), requests, this); },
                      [this](QList<QJsonValue> answers) {
                          // answers keep the order of requests: index 0 holds events and index 1
                          // holds occurrences.
                          QList<AgendaEvent> events = json::decodeList<AgendaEvent>(json::array(answers.at(0), "events"));
                          QList<Occurrence> occurrences
                              = json::decodeList<Occurrence>(json::array(answers.at(1), "occurrences"));
                          m_events = std::move(events);
                          m_occurrences = std::move(occurrences);
                          Q_EMIT agendaChanged();
                      },
                      LoadError);
}

void AdminAgendaScreen::edit(const QString &eventId)
{
    for (const AgendaEvent &e : std::as_const(m_events)) {
        if (e.id == eventId) {
            openSheet(QVariant::fromValue(e));
            return;
        }
    }
    // An occurrence can name an event missing from m_events. Rather than open an empty sheet, the
    // screen tells the user and reloads.
    Q_EMIT message(EventGone);
    load();
}

void AdminAgendaScreen::create()
{
    // An invalid QVariant opens the sheet in create mode.
    openSheet(QVariant());
}

void AdminAgendaScreen::openSheet(const QVariant &event)
{
    SheetRequest *sheet = context().navigator().openSheet(
        Navigator::viewUrl(QStringLiteral("AgendaEventSheetView")),
        {{QStringLiteral("buildingId"), m_buildingId}, {QStringLiteral("event"), event}});
    // Only a sheet that finished with success reloads; a cancelled sheet leaves the agenda as it
    // is.
    connect(sheet, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}

void AdminAgendaScreen::remove(const QString &eventId)
{
    removeTask(eventId);
}

QCoro::Task<> AdminAgendaScreen::removeTask(QString eventId)
{
    auto alive = guard();
    try {
        const QString path = agendaPath() + QStringLiteral("/events/%1").arg(eventId);
        co_await api().del(path, this);
        if (!alive)
            co_return;
        // The reload happens only after a successful delete. On failure the held list stays and
        // DeleteError is shown.
        load();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminAgendaScreen.remove failed: ") + errorText(e);
        Q_EMIT message(DeleteError);
    }
}
