/*
 * Utility receipt form for one service. attachPhoto() uploads a picture whose URL joins body(),
 * and save() checks the amount before posting body() to the service's utility receipts.
 */
#include "screens/finance/UtilityBillSheet.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "screens/finance/FinanceInput.h"
#include "services/ImageUpload.h"

#include <QDebug>

UtilityBillSheet::UtilityBillSheet(QObject *parent)
    : PhotoFormSheet(parent)
{
}

QString UtilityBillSheet::photoLabel() const
{
    return hasPhoto() ? QStringLiteral("Foto capturada ✓") : QStringLiteral("Adjuntar foto del recibo");
}

QJsonObject UtilityBillSheet::body() const
{
    QJsonObject body;
    body.insert(QStringLiteral("month"), m_month);
    body.insert(QStringLiteral("year"), m_year);
    body.insert(QStringLiteral("totalAmount"), financeinput::parseAmount(m_amount).value_or(0));
    if (!m_consumption.isEmpty()) {
        const auto consumption = financeinput::parseAmount(m_consumption);
        // A consumption that doesn't parse, e.g. "abc", is still sent, as JSON null; an empty
        // field leaves the key out entirely.
        body.insert(QStringLiteral("totalConsumption"), consumption ? QJsonValue(*consumption) : QJsonValue());
    }
    if (hasPhoto())
        body.insert(QStringLiteral("receiptUrl"), m_photoUrl);
    return body;
}

void UtilityBillSheet::attachPhoto()
{
    if (loading())
        return;
    pickUploadStore(uploadfolders::utilityReceipts, ImageSource::Gallery,
                    [this](QString url) {
                        // Storing the URL and emitting formChanged lets the photo label and the
                        // other form bindings refresh.
                        m_photoUrl = url;
                        Q_EMIT formChanged();
                    },
                    UploadError);
}

void UtilityBillSheet::save()
{
    if (loading())
        return;
    // Only the total amount is checked here; month, year and consumption are sent as they are.
    if (!financeinput::parseAmount(m_amount)) {
        setError(MissingAmountError);
        return;
    }
    postAndFinish(QStringLiteral("/buildings/%1/services/%2/utility-receipts").arg(m_buildingId, m_serviceId), body(),
                  SaveError);
}
