/*
 * Lists the company's buildings and routes the user from them. loadGet fetches /buildings; its
 * callback replaces the list and emits buildingsChanged, which also refreshes subtitle and empty.
 * create opens the creation sheet and reloads after a successful close. open looks the building up
 * by id and pushes its detail view with its id and name.
 */
#include "screens/property/AdminEdificiosScreen.h"

#include "AppContext.h"
#include "core/Json.h"
#include "core/ErrorText.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"

#include <QDebug>

AdminEdificiosScreen::AdminEdificiosScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList AdminEdificiosScreen::buildingsVariant() const
{
    QVariantList out;
    out.reserve(m_buildings.size());
    for (const Building &b : m_buildings)
        out.append(QVariant::fromValue(b));
    return out;
}

QString AdminEdificiosScreen::subtitle() const
{
    // Three buildings give "3 edificios registrados".
    return QStringLiteral("%1 edificios registrados").arg(m_buildings.size());
}

void AdminEdificiosScreen::load()
{
    loadTask();
}

QCoro::Task<> AdminEdificiosScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/buildings"), {},
        [this](QJsonValue json) {
            // The whole list is replaced, not merged.
            m_buildings = json::decodeList<Building>(json::object(json, "buildings"));
            Q_EMIT buildingsChanged();
        },
        LoadError);
}

void AdminEdificiosScreen::create()
{
    SheetRequest *sheet = context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("CreateBuildingSheetView")));
    // A cancelled sheet (false) leaves the list as it is.
    connect(sheet, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}

void AdminEdificiosScreen::open(const QString &buildingId)
{
    // An id not in the list does nothing; std::as_const keeps the loop from detaching the list.
    for (const Building &b : std::as_const(m_buildings)) {
        if (b.id == buildingId) {
            context().navigator().pushView(QStringLiteral("BuildingDetailScreenView"),
                                           {{QStringLiteral("buildingId"), b.id},
                                            {QStringLiteral("buildingName"), b.name}});
            return;
        }
    }
}
