/*
 * Lists a fee's payments and voids one in two steps: askVoid stores a pending id, which voidPrompt
 * turns into a question, and confirmVoid starts voidTask. voidTask patches the payment, reloads
 * the list through loadTask, then asks m_changeTarget to reload as well. m_voidingId marks the
 * running void and blocks new requests until it ends.
 */
#include "screens/finance/PaymentHistorySheet.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QMetaObject>

PaymentHistorySheet::PaymentHistorySheet(QObject *parent)
    : ScreenBase(parent)
{
    // The loading area shows from the start.
    setLoading(true);
}

QVariantList PaymentHistorySheet::paymentsVariant() const
{
    return toVariantList(m_payments);
}

QString PaymentHistorySheet::paymentsPath() const
{
    return QStringLiteral("/buildings/%1/fees/%2/payments").arg(m_buildingId, m_fee.id);
}

QString PaymentHistorySheet::voidPrompt() const
{
    for (const Payment &p : m_payments) {
        if (p.id == m_pendingVoidId)
            return QStringLiteral("¿Anular el pago de %1?").arg(p.amountText());
    }
    return {};
}

void PaymentHistorySheet::load()
{
    loadTask();
}

QCoro::Task<> PaymentHistorySheet::loadTask()
{
    auto alive = beginLoad();
    try {
        const QJsonValue json = co_await api().get(paymentsPath(), {}, this);
        if (!alive)
            co_return;
        m_payments = json::decodeList<Payment>(json);
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("PaymentHistorySheet.load failed: ") + errorText(e);
        m_payments.clear();
    }
    Q_EMIT paymentsChanged();
    endLoad();
}

void PaymentHistorySheet::askVoid(const QString &paymentId)
{
    // Repeating the pending id emits nothing, and no void can be asked for while one is running.
    if (paymentId == m_pendingVoidId || !m_voidingId.isEmpty())
        return;
    m_pendingVoidId = paymentId;
    Q_EMIT voidChanged();
}

void PaymentHistorySheet::cancelVoid()
{
    m_pendingVoidId.clear();
    Q_EMIT voidChanged();
}

void PaymentHistorySheet::confirmVoid()
{
    const QString paymentId = m_pendingVoidId;
    if (paymentId.isEmpty())
        return;
    // The pending id is cleared before the task starts, so the prompt closes at once.
    m_pendingVoidId.clear();
    voidTask(paymentId);
}

QCoro::Task<> PaymentHistorySheet::voidTask(QString paymentId)
{
    auto alive = guard();
    m_voidingId = paymentId;
    Q_EMIT voidChanged();
    try {
        co_await api().patch(paymentsPath() + QStringLiteral("/%1/void").arg(paymentId), {}, this);
        if (!alive)
            co_return;
        // The list is fetched again from the server rather than edited locally.
        co_await loadTask();
        if (!alive)
            co_return;
        if (m_changeTarget)
            QMetaObject::invokeMethod(m_changeTarget, "load");
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("PaymentHistorySheet.void failed: ") + errorText(e);
        // Failures go out through the message signal, not through setError.
        Q_EMIT message(VoidError);
    }
    m_voidingId.clear();
    Q_EMIT voidChanged();
}
