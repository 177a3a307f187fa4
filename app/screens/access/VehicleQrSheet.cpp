/*
 * Fetches one vehicle's QR from the path in qrPath and keeps its data URL and a subtitle built
 * from the answer. open() shows the sheet view with the path and plate as its initial properties,
 * and load() does the fetch. qrChanged is emitted only when the answer carries a non-empty
 * qrDataUrl, so hasQr stays false otherwise.
 */
#include "screens/access/VehicleQrSheet.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"

#include <QDebug>

VehicleQrSheet::VehicleQrSheet(QObject *parent)
    : ScreenBase(parent)
{
}

void VehicleQrSheet::open(Navigator &navigator, const QString &qrPath, const QString &plate)
{
    navigator.openSheet(Navigator::viewUrl(QStringLiteral("VehicleQrSheetView")),
                        {{QStringLiteral("qrPath"), qrPath}, {QStringLiteral("plate"), plate}});
}

QString VehicleQrSheet::subtitleOf(const QJsonObject &answer)
{
    QStringList parts;
    // For example, brand "Kia", an empty vehicleModel and color "Rojo" give "Kia · Rojo"; values
    // that are not strings are skipped as well.
    for (const char *key : {"brand", "vehicleModel", "color"}) {
        const QJsonValue v = answer.value(QLatin1String(key));
        if (v.isString() && !v.toString().isEmpty())
            parts << v.toString();
    }
    return parts.join(QStringLiteral(" · "));
}

void VehicleQrSheet::load()
{
    loadTask();
}

QCoro::Task<> VehicleQrSheet::loadTask()
{
    return loadGet(
        m_qrPath, {},
        [this](QJsonValue answer) {
            const QJsonObject o = json::object(answer, "vehicle QR");
            // An answer without a QR leaves "Cargando..." on screen.
            if (const QJsonValue url = o.value(QStringLiteral("qrDataUrl")); url.isString() && !url.toString().isEmpty()) {
                m_qrDataUrl = url.toString();
                m_subtitle = subtitleOf(o);
                Q_EMIT qrChanged();
            }
        },
        LoadError);
}
