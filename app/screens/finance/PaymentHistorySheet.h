#pragma once
#include "models/finance/Fee.h"
#include "models/finance/Payment.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QVariantList>

// "Historial de pagos" of one fee: every payment, voided ones struck
// through, with the evidence and "Anular" after a confirmation. After each
// void the history reloads and the opener is told (its load() runs).
class PaymentHistorySheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY paymentsChanged)
    Q_PROPERTY(Fee fee MEMBER m_fee NOTIFY paymentsChanged)
    // Whose load() runs after each successful void (the fee list).
    Q_PROPERTY(QObject *changeTarget READ changeTarget WRITE setChangeTarget NOTIFY paymentsChanged)
    Q_PROPERTY(QVariantList payments READ paymentsVariant NOTIFY paymentsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY paymentsChanged)
    Q_PROPERTY(QString voidingId READ voidingId NOTIFY voidChanged)
    Q_PROPERTY(bool confirmingVoid READ confirmingVoid NOTIFY voidChanged)
    Q_PROPERTY(QString voidPrompt READ voidPrompt NOTIFY voidChanged)

public:
    static inline const QString VoidError = QStringLiteral("No se pudo anular el pago");

    explicit PaymentHistorySheet(QObject *parent = nullptr);

    const QList<Payment> &payments() const { return m_payments; }
    QVariantList paymentsVariant() const;
    bool empty() const { return m_payments.isEmpty(); }
    QObject *changeTarget() const { return m_changeTarget; }
    void setChangeTarget(QObject *target) { m_changeTarget = target; }
    QString voidingId() const { return m_voidingId; }
    bool confirmingVoid() const { return !m_pendingVoidId.isEmpty(); }
    // "¿Anular el pago de S/ 120.00?"
    QString voidPrompt() const;

    // Once when opened, and after each void. A failure leaves the list empty.
    Q_INVOKABLE void load();
    // "Anular": asks first.
    Q_INVOKABLE void askVoid(const QString &paymentId);
    Q_INVOKABLE void cancelVoid();
    Q_INVOKABLE void confirmVoid();

Q_SIGNALS:
    void paymentsChanged();
    void voidChanged();

private:
    QCoro::Task<> loadTask();
    QCoro::Task<> voidTask(QString paymentId);
    QString paymentsPath() const;

    QString m_buildingId;
    Fee m_fee;
    QPointer<QObject> m_changeTarget;
    QList<Payment> m_payments;
    QString m_pendingVoidId;
    QString m_voidingId;
};
