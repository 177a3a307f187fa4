#include "screens/community/AdminAgendaScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "models/community/AgendaDay.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"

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
    const int serial = ++m_loadSerial;
    auto alive = beginLoad();
    // Both requests start at once; the screen waits for the two.
    QCoro::Task<QJsonValue> eventsRequest = api().get(agendaPath() + QStringLiteral("/events"), {}, this);
    QCoro::Task<QJsonValue> occurrencesRequest = api().get(agendaPath() + QStringLiteral("/occurrences"), {}, this);
    std::exception_ptr failure;
    QJsonValue eventsJson, occurrencesJson;
    try {
        eventsJson = co_await std::move(eventsRequest);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        occurrencesJson = co_await std::move(occurrencesRequest);
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    if (!alive || serial != m_loadSerial)
        co_return;
    try {
        if (failure)
            std::rethrow_exception(failure);
        QList<AgendaEvent> events = json::decodeList<AgendaEvent>(json::array(eventsJson, "events"));
        QList<Occurrence> occurrences = json::decodeList<Occurrence>(json::array(occurrencesJson, "occurrences"));
        m_events = std::move(events);
        m_occurrences = std::move(occurrences);
        Q_EMIT agendaChanged();
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("AdminAgendaScreen.load failed: ") + errorText(e);
        setError(LoadError);
    }
    endLoad();
}

void AdminAgendaScreen::edit(const QString &eventId)
{
    for (const AgendaEvent &e : std::as_const(m_events)) {
        if (e.id == eventId) {
            openSheet(QVariant::fromValue(e));
            return;
        }
    }
    Q_EMIT message(EventGone);
    load();
}

void AdminAgendaScreen::create()
{
    openSheet(QVariant());
}

void AdminAgendaScreen::openSheet(const QVariant &event)
{
    SheetRequest *sheet = context().navigator().openSheet(
        Navigator::viewUrl(QStringLiteral("AgendaEventSheetView")),
        {{QStringLiteral("buildingId"), m_buildingId}, {QStringLiteral("event"), event}});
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
        load();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminAgendaScreen.remove failed: ") + errorText(e);
        Q_EMIT message(DeleteError);
    }
}
