/*
 * Payment form for one fee. setFee() seeds the amount, and submit() checks it and posts body() to
 * that fee's payments. attachEvidence() uploads a receipt image, and body() then includes its URL.
 * The method picker's index maps onto the shared payment code list, in the same order
 * methodLabels() shows it.
 */
#include "screens/finance/RegisterPaymentSheet.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Money.h"
#include "models/finance/PaymentCodes.h"
#include "screens/finance/FinanceInput.h"
#include "services/ImageUpload.h"

#include <QDate>
#include <QDebug>

RegisterPaymentSheet::RegisterPaymentSheet(QObject *parent)
    : PhotoFormSheet(parent)
    , m_paymentDate(financeinput::dateText(QDate::currentDate()))
{
}

void RegisterPaymentSheet::setFee(const Fee &fee)
{
    m_fee = fee;
    // Overwrites whatever amount was typed before; a remaining balance of 247.5 becomes "247.50".
    m_amount = QString::number(fee.remainingBalance(), 'f', 2);
    Q_EMIT formChanged();
}

QString RegisterPaymentSheet::subtitle() const
{
    return m_fee.unitPrefix() + m_fee.description + QStringLiteral(" · Saldo restante: ")
           + formatMoney(m_fee.remainingBalance());
}

QStringList RegisterPaymentSheet::methodLabels() const
{
    QStringList out;
    for (const auto &c : paymentcodes::paymentCodes())
        out << c.label;
    return out;
}

void RegisterPaymentSheet::setMethodIndex(int index)
{
    if (index < 0 || index >= paymentcodes::paymentCodes().size())
        index = 1; // YAPE
    if (index == m_methodIndex)
        return;
    m_methodIndex = index;
    Q_EMIT formChanged();
}

QString RegisterPaymentSheet::methodCode() const
{
    // setMethodIndex keeps m_methodIndex inside the list, so at() here never sees an index out of
    // range.
    return paymentcodes::paymentCodes().at(m_methodIndex).code;
}

QString RegisterPaymentSheet::evidenceLabel() const
{
    return m_evidenceUrl.isEmpty() ? QStringLiteral("Adjuntar evidencia (opcional)")
                                   : QStringLiteral("Evidencia adjuntada ✓");
}

QJsonObject RegisterPaymentSheet::body() const
{
    QJsonObject body;
    body.insert(QStringLiteral("amount"), financeinput::parseAmount(m_amount).value_or(0));
    body.insert(QStringLiteral("paymentDate"), m_paymentDate.trimmed());
    body.insert(QStringLiteral("method"), methodCode());
    if (const QString op = m_operationNumber.trimmed(); !op.isEmpty())
        body.insert(QStringLiteral("operationNumber"), op);
    if (!m_evidenceUrl.isEmpty())
        body.insert(QStringLiteral("evidenceUrl"), m_evidenceUrl);
    return body;
}

void RegisterPaymentSheet::submit()
{
    if (loading())
        return;
    const auto amount = financeinput::parseAmount(m_amount);
    // The amount must parse and be above zero, so "0", "-5" and "abc" all stop here. The date is
    // only checked for being non-empty, not for its format.
    if (!amount || *amount <= 0 || m_paymentDate.trimmed().isEmpty()) {
        setError(MissingFieldsError);
        return;
    }
    postAndFinish(QStringLiteral("/buildings/%1/fees/%2/payments").arg(m_buildingId, m_fee.id), body(), SaveError);
}

void RegisterPaymentSheet::attachEvidence()
{
    if (loading())
        return;
    // The callback only stores the uploaded URL and emits formChanged, which switches
    // evidenceLabel to its attached text. UploadError is the message handed over for a failed
    // upload.
    pickUploadStore(uploadfolders::receipts, ImageSource::Gallery,
                    [this](QString url) {
                        m_evidenceUrl = url;
                        Q_EMIT formChanged();
                    },
                    UploadError);
}

