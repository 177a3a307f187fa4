/*
 * Runs the desk's hand-over of a parcel, by pickup code or by the receiver's name. Both ways end
 * in handOverTask, which posts the code or patches the named parcel and stores the answer as
 * m_parcel. Once that is set, delivered() turns true and every later submit or scan is ignored.
 * Refusals become the messages of refusalText.
 */
#include "screens/parcels/ParcelPickupSheet.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "models/parcels/PickupCode.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"
#include "session/ApiError.h"

#include <QDebug>
#include <QJsonObject>

ParcelPickupSheet::ParcelPickupSheet(QObject *parent)
    : ScreenBase(parent)
{
}

QString ParcelPickupSheet::refusalText(int status)
{
    // For example, a 409 answer shows UsedCode, and an unlisted status shows HandOverError.
    switch (status) {
    case 404:
        return UnknownCode;
    case 409:
        return UsedCode;
    case 422:
        return OtherBuildingCode;
    default:
        return HandOverError;
    }
}

void ParcelPickupSheet::submitCode()
{
    handOverCode(m_code);
}

void ParcelPickupSheet::scan()
{
    if (loading() || delivered())
        return;
    SheetRequest *page = context().navigator().pushForResult(
        Navigator::viewUrl(QStringLiteral("QrScannerScreenView")),
        {{QStringLiteral("title"), QStringLiteral("Escanear QR de retiro")}});
    // A cancelled scan hands nothing over.
    connect(page, &SheetRequest::finished, this, [this, page](bool success) {
        if (success)
            handOverCode(page->result().toString());
    });
}

void ParcelPickupSheet::handOverCode(const QString &text)
{
    if (loading() || delivered())
        return;
    // The text may be typed or read from a QR, so the code is extracted first and checked before
    // any request is sent.
    const QString code = extractPickupCode(text);
    if (!isPickupCode(code)) {
        setError(MalformedCode);
        return;
    }
    QJsonObject body;
    body.insert(QStringLiteral("pickupCode"), code);
    handOverTask(QStringLiteral("/buildings/%1/parcels/pickup").arg(m_buildingId), body, false);
}

void ParcelPickupSheet::submitName()
{
    // Only a sheet opened for one parcel can hand over by name.
    if (loading() || delivered() || !forParcel())
        return;
    const QString name = m_receivedBy.trimmed();
    if (name.isEmpty()) {
        setError(NoReceiver);
        return;
    }
    QJsonObject body;
    body.insert(QStringLiteral("receivedBy"), name);
    handOverTask(QStringLiteral("/buildings/%1/parcels/%2/hand-over").arg(m_buildingId, m_parcelId), body, true);
}

QCoro::Task<> ParcelPickupSheet::handOverTask(QString path, QJsonValue body, bool patch)
{
    // alive turns false when the sheet goes away during the request; then no member is touched and
    // endLoad is skipped.
    auto alive = beginLoad();
    try {
        QJsonValue answer;
        if (patch)
            answer = co_await api().patch(path, body, this);
        else
            answer = co_await api().post(path, body, this);
        if (!alive)
            co_return;
        m_parcel = Parcel::fromJson(json::object(answer, "parcel"));
        Q_EMIT deliveredChanged();
    } catch (const ApiError &e) {
        if (!alive)
            co_return;
        // The code stays out of the log.
        qDebug().noquote() << QStringLiteral("ParcelPickupSheet.handOver failed: status %1").arg(e.status());
        // Only an error that carries a response has a status worth mapping; a failure without one
        // gets the general message.
        setError(e.hasResponse() ? refusalText(e.status()) : HandOverError);
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("ParcelPickupSheet.handOver failed: ") + errorText(e);
        setError(HandOverError);
    }
    endLoad();
}
