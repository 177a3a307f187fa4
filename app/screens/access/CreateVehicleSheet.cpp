/*
 * Runs the new-vehicle form: the chosen type and the typed fields are posted to /me/vehicles, and
 * the created vehicle's QR image address is kept for the sheet to show. The sheet does not emit
 * finished on success. Once hasQr() holds, submit() refuses further posts.
 */
#include "screens/access/CreateVehicleSheet.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "models/ChipOption.h"
#include "models/access/Vehicle.h"
#include "session/ApiClient.h"

#include <QDebug>

CreateVehicleSheet::CreateVehicleSheet(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList CreateVehicleSheet::typeOptions() const
{
    QVariantList out;
    // One chip per type in table order, marked selected where it equals the chosen type.
    for (const QString &type : Vehicle::types())
        out.append(QVariant::fromValue(ChipOption{type, Vehicle::labelOf(type), type == m_type}));
    return out;
}

QJsonObject CreateVehicleSheet::body(const QString &plate, const QString &type, const QString &brand,
                                     const QString &vehicleModel, const QString &color)
{
    QJsonObject body;
    // Plate and type are always sent; the other fields only when non-blank after trimming, e.g.
    // brand "  " is left out and color " Rojo " is sent as "Rojo".
    body.insert(QStringLiteral("plate"), plate.trimmed());
    body.insert(QStringLiteral("type"), type);
    const auto optional = [&](const char *key, const QString &value) {
        if (const QString trimmed = value.trimmed(); !trimmed.isEmpty())
            body.insert(QLatin1String(key), trimmed);
    };
    optional("brand", brand);
    optional("vehicleModel", vehicleModel);
    optional("color", color);
    return body;
}

void CreateVehicleSheet::chooseType(const QString &type)
{
    // Unknown codes and changes made during a submit are ignored.
    if (type == m_type || !Vehicle::types().contains(type) || loading())
        return;
    m_type = type;
    Q_EMIT fieldsChanged();
}

void CreateVehicleSheet::submit()
{
    // No post while one is running, or once hasQr() holds.
    if (loading() || hasQr())
        return;
    // A blank plate is caught here with PlateRequired, and no request is made.
    if (m_plate.trimmed().isEmpty()) {
        setError(PlateRequired);
        return;
    }
    submitTask();
}

QCoro::Task<> CreateVehicleSheet::submitTask()
{
    auto alive = beginLoad();
    // Built from the fields as they stand when the submit starts.
    const QJsonValue payload = body(m_plate, m_type, m_brand, m_vehicleModel, m_color);
    try {
        const QJsonValue answer = co_await api().post(QStringLiteral("/me/vehicles"), payload, this);
        if (!alive)
            co_return;
        // Any std::exception from the request, or from reading vehicle.qrDataUrl out of the
        // answer, goes to the catch and shows CreateError.
        m_qrDataUrl = json::req<QString>(json::object(answer, "vehicle"), QStringLiteral("qrDataUrl"));
        Q_EMIT qrChanged();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("CreateVehicleSheet.submit failed: ") + errorText(e);
        setError(CreateError);
    }
    // Reached after both success and failure, unless the sheet is gone.
    endLoad();
}
