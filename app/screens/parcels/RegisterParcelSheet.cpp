/*
 * Backs the form that registers a parcel at the desk. open() loads the building's units and
 * preselects the first one. The unit, a carrier chip (or typed text under Other) and an optional
 * camera photo fill the form. submit() checks the unit, then the carrier, and hands the built body
 * to postAndFinish. An m_unitIndex of -1 means no unit is chosen, which is also the state after an
 * empty or failed units load.
 */
#include "screens/parcels/RegisterParcelSheet.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "models/ChipOption.h"
#include "services/ImageUpload.h"
#include "session/ApiClient.h"

#include <QDebug>

RegisterParcelSheet::RegisterParcelSheet(QObject *parent)
    : PhotoFormSheet(parent)
{
}

const QStringList &RegisterParcelSheet::carriers()
{
    // chooseCarrier accepts only the entries of this list.
    static const QStringList list{QStringLiteral("Olva Courier"), QStringLiteral("Serpost"),
                                  QStringLiteral("Shalom"),       QStringLiteral("DHL"),
                                  QStringLiteral("Mercado Libre"), QStringLiteral("Amazon"),
                                  Other};
    return list;
}

QStringList RegisterParcelSheet::unitNumbers() const
{
    QStringList out;
    for (const UnitRef &u : m_units)
        out << u.number;
    return out;
}

void RegisterParcelSheet::setUnitIndex(int index)
{
    // -1 is accepted and clears the choice; any other out-of-range index is ignored.
    if (index == m_unitIndex || index < -1 || index >= m_units.size())
        return;
    m_unitIndex = index;
    Q_EMIT unitsChanged();
}

QVariantList RegisterParcelSheet::carrierOptions() const
{
    QVariantList out;
    for (const QString &c : carriers())
        out.append(QVariant::fromValue(ChipOption{c, c, c == m_carrier}));
    return out;
}

QString RegisterParcelSheet::carrierText() const
{
    // With Other chosen, the typed name is sent trimmed, so "  Mi Courier " goes out as "Mi
    // Courier".
    return m_carrier == Other ? m_otherCarrier.trimmed() : m_carrier;
}

QJsonObject RegisterParcelSheet::body(const QString &unitId, const QString &carrier, const QString &description,
                                      const QString &photoUrl)
{
    QJsonObject body;
    body.insert(QStringLiteral("unitId"), unitId);
    body.insert(QStringLiteral("carrier"), carrier.trimmed());
    // An all-blank description or an empty photo URL leaves its key out instead of sending an
    // empty value.
    if (const QString d = description.trimmed(); !d.isEmpty())
        body.insert(QStringLiteral("description"), d);
    if (!photoUrl.isEmpty())
        body.insert(QStringLiteral("photoUrl"), photoUrl);
    return body;
}

void RegisterParcelSheet::open()
{
    loadUnitsTask();
}

QCoro::Task<> RegisterParcelSheet::loadUnitsTask()
{
    auto alive = guard();
    m_unitsLoading = true;
    Q_EMIT unitsChanged();
    try {
        const QJsonValue answer =
            co_await api().get(QStringLiteral("/buildings/%1/parcels/units").arg(m_buildingId), {}, this);
        if (!alive)
            co_return;
        m_units = json::decodeList<UnitRef>(answer);
        // The first unit is preselected, so the form can be submitted without a tap.
        m_unitIndex = m_units.isEmpty() ? -1 : 0;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("RegisterParcelSheet.loadUnits failed: ") + errorText(e);
        // On failure the list empties, and submit then refuses with NoUnitError.
        m_units.clear();
        m_unitIndex = -1;
    }
    m_unitsLoading = false;
    Q_EMIT unitsChanged();
}

void RegisterParcelSheet::chooseCarrier(const QString &carrier)
{
    // Changes are refused while a submit is in flight.
    if (carrier == m_carrier || !carriers().contains(carrier) || loading())
        return;
    m_carrier = carrier;
    Q_EMIT formChanged();
}

void RegisterParcelSheet::pickPhoto()
{
    if (loading())
        return;
    pickUploadStore(uploadfolders::parcels, ImageSource::Camera,
                    [this](QString url) {
                        m_photoUrl = url;
                        Q_EMIT formChanged();
                    },
                    UploadError);
}

void RegisterParcelSheet::submit()
{
    if (loading())
        return;
    // The unit is checked before the carrier, so a form missing both shows NoUnitError.
    if (m_unitIndex < 0) {
        setError(NoUnitError);
        return;
    }
    if (carrierText().isEmpty()) {
        setError(NoCarrierError);
        return;
    }
    postAndFinish(QStringLiteral("/buildings/%1/parcels").arg(m_buildingId),
                  body(m_units.at(m_unitIndex).id, carrierText(), m_description, m_photoUrl), SaveError);
}
