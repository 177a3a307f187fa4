#include "screens/finance/UtilityBillSheet.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "screens/finance/FinanceInput.h"
#include "services/ImageUpload.h"

#include <QDebug>

UtilityBillSheet::UtilityBillSheet(QObject *parent)
    : ScreenBase(parent)
{
    connect(this, &ScreenBase::loadingChanged, this, &UtilityBillSheet::busyChanged);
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
    photoTask();
}

QCoro::Task<> UtilityBillSheet::photoTask()
{
    m_uploading = true;
    auto alive = beginLoad();
    try {
        const std::optional<QString> url = co_await pickAndUploadImage(
            api(), *context().platform().imagePicker, uploadfolders::utilityReceipts, ImageSource::Gallery, this);
        if (!alive)
            co_return;
        if (url) {
            m_photoUrl = *url;
            Q_EMIT formChanged();
        }
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("UtilityBillSheet.attachPhoto failed: ") + errorText(e);
        setError(UploadError);
    }
    m_uploading = false;
    endLoad();
}

void UtilityBillSheet::save()
{
    if (loading())
        return;
    if (!financeinput::parseAmount(m_amount)) {
        setError(MissingAmountError);
        return;
    }
    postAndFinish(QStringLiteral("/buildings/%1/services/%2/utility-receipts").arg(m_buildingId, m_serviceId), body(),
                  SaveError);
}
