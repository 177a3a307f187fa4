/*
 * Keeps the desk's list of waiting parcels and opens the register and hand-over sheets from it.
 * Each load replaces the whole list with one request for up to 100 waiting parcels. A sheet that
 * ends with success triggers a reload and parcelsChanged. Nothing loads and no sheet opens until a
 * building id is set.
 */
#include "screens/parcels/ReceptionPaquetesScreen.h"

#include "AppContext.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/Navigator.h"

#include <QUrlQuery>

ReceptionPaquetesScreen::ReceptionPaquetesScreen(QObject *parent)
    : ScreenBase(parent)
{
    // showEmpty reads hasError, so an error change must also refresh the list's bindings.
    connect(this, &ScreenBase::errorChanged, this, &ReceptionPaquetesScreen::listChanged);
}

void ReceptionPaquetesScreen::setBuildingId(const QString &id)
{
    if (id == m_buildingId)
        return;
    m_buildingId = id;
    Q_EMIT buildingIdChanged();
    if (loadStarted())
        load();
}

QVariantList ReceptionPaquetesScreen::parcelsVariant() const
{
    return toVariantList(m_parcels);
}

QString ReceptionPaquetesScreen::countText() const
{
    return countText(m_parcels.size());
}

QString ReceptionPaquetesScreen::countText(qsizetype waiting)
{
    // For 3 waiting this gives "3 paquetes por entregar".
    if (waiting == 0)
        return QStringLiteral("Sin paquetes por entregar");
    if (waiting == 1)
        return QStringLiteral("1 paquete por entregar");
    return QStringLiteral("%1 paquetes por entregar").arg(waiting);
}

void ReceptionPaquetesScreen::load()
{
    if (m_buildingId.isEmpty())
        return;
    loadTask();
}

QCoro::Task<> ReceptionPaquetesScreen::loadTask()
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("status"), Parcel::Waiting);
    query.addQueryItem(QStringLiteral("limit"), QString::number(Limit));
    return loadGet(
        QStringLiteral("/buildings/%1/parcels").arg(m_buildingId), query,
        [this](QJsonValue answer) {
            m_parcels = json::decodeList<Parcel>(answer);
            // Until the first answer arrives, m_loaded keeps showEmpty false.
            m_loaded = true;
            Q_EMIT listChanged();
        },
        LoadError);
}

void ReceptionPaquetesScreen::openRegister()
{
    openSheet(QStringLiteral("RegisterParcelSheetView"), {{QStringLiteral("buildingId"), m_buildingId}});
}

void ReceptionPaquetesScreen::openPickup()
{
    openSheet(QStringLiteral("ParcelPickupSheetView"), {{QStringLiteral("buildingId"), m_buildingId}});
}

void ReceptionPaquetesScreen::openHandOver(const QString &parcelId)
{
    // An id that is not in the list opens no sheet.
    for (const Parcel &p : m_parcels) {
        if (p.id != parcelId)
            continue;
        openSheet(QStringLiteral("ParcelPickupSheetView"),
                  {{QStringLiteral("buildingId"), m_buildingId},
                   {QStringLiteral("parcelId"), p.id},
                   {QStringLiteral("parcelTitle"), p.carrier + QStringLiteral(" · ") + p.unitLine()}});
        return;
    }
}

void ReceptionPaquetesScreen::openSheet(const QString &view, const QVariantMap &properties)
{
    if (m_buildingId.isEmpty())
        return;
    SheetRequest *sheet = context().navigator().openSheet(Navigator::viewUrl(view), properties);
    // A cancelled or failed sheet leaves the list untouched.
    connect(sheet, &SheetRequest::finished, this, [this](bool success) {
        if (!success)
            return;
        load();
        Q_EMIT parcelsChanged();
    });
}
