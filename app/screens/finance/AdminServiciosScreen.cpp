/*
 * Loads the building's services through the base class's GET helper and keeps them as the list the
 * view reads. Toggling a service and closing the creation sheet with success both end by calling
 * load again, so the list is refetched after each change. Services are looked up by id in the
 * loaded list, so toggle and openReadings do nothing for an id that is not in it.
 */
#include "screens/finance/AdminServiciosScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"

#include <QDebug>

AdminServiciosScreen::AdminServiciosScreen(QObject *parent)
    : ScreenBase(parent)
{
    // The screen is marked as loading from construction, before the view's first load call.
    setLoading(true);
}

QVariantList AdminServiciosScreen::servicesVariant() const
{
    return toVariantList(m_services);
}

// Linear search; the pointer points into m_services and is only good until the next load replaces
// that list.
const Service *AdminServiciosScreen::serviceById(const QString &id) const
{
    for (const Service &s : m_services) {
        if (s.id == id)
            return &s;
    }
    return nullptr;
}

void AdminServiciosScreen::load()
{
    loadTask();
}

QCoro::Task<> AdminServiciosScreen::loadTask()
{
    // On success the lambda replaces the whole list; LoadError is handed to the helper as the
    // failure message.
    return loadGet(
        QStringLiteral("/buildings/%1/services").arg(m_buildingId), {},
        [this](QJsonValue json) {
            m_services = json::decodeList<Service>(json);
            Q_EMIT servicesChanged();
        },
        LoadError);
}

void AdminServiciosScreen::create()
{
    SheetRequest *sheet = context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("CreateServiceSheetView")),
                                                          {{QStringLiteral("buildingId"), m_buildingId}});
    connect(sheet, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}

void AdminServiciosScreen::toggle(const QString &serviceId)
{
    // The flag sent is the negation of the loaded value, so it flips whatever state the list
    // currently shows.
    if (const Service *s = serviceById(serviceId))
        toggleTask(serviceId, !s->isActive);
}

QCoro::Task<> AdminServiciosScreen::toggleTask(QString serviceId, bool active)
{
    auto alive = guard();
    QJsonObject body;
    body.insert(QStringLiteral("isActive"), active);
    try {
        // Each await is followed by a check of alive; when it is false the coroutine ends before
        // touching members or emitting.
        co_await api().patch(QStringLiteral("/buildings/%1/services/%2").arg(m_buildingId, serviceId), body, this);
        if (!alive)
            co_return;
        load();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        // The detailed error goes only to the log; the user sees ToggleError, and without a reload
        // the list keeps its old flag.
        qDebug().noquote() << QStringLiteral("AdminServiciosScreen.toggle failed: ") + errorText(e);
        Q_EMIT message(ToggleError);
    }
}

void AdminServiciosScreen::openReadings(const QString &serviceId)
{
    const Service *s = serviceById(serviceId);
    // An id that is not loaded causes no navigation.
    if (!s)
        return;
    context().navigator().pushView(QStringLiteral("AdminServicioLecturasScreenView"),
                                   {{QStringLiteral("buildingId"), m_buildingId},
                                    {QStringLiteral("serviceId"), s->id},
                                    {QStringLiteral("serviceName"), s->name}});
}
