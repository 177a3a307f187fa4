#pragma once
#include "models/finance/Fee.h"
#include "screens/PhotoFormSheet.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QStringList>

// "Registrar pago" of one fee: amount (the remaining balance to start), date
// (today), how it was paid, the operation number and an optional evidence
// image. Closes with success once the payment is registered; the backend
// moves the fee's status.
class RegisterPaymentSheet : public PhotoFormSheet
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY formChanged)
    Q_PROPERTY(Fee fee READ fee WRITE setFee NOTIFY formChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY formChanged)
    Q_PROPERTY(QString amount MEMBER m_amount NOTIFY formChanged)
    Q_PROPERTY(QString paymentDate MEMBER m_paymentDate NOTIFY formChanged)
    Q_PROPERTY(QStringList methodLabels READ methodLabels CONSTANT)
    Q_PROPERTY(int methodIndex READ methodIndex WRITE setMethodIndex NOTIFY formChanged)
    Q_PROPERTY(QString operationNumber MEMBER m_operationNumber NOTIFY formChanged)
    Q_PROPERTY(QString evidenceLabel READ evidenceLabel NOTIFY formChanged)

public:
    static inline const QString MissingFieldsError = QStringLiteral("El monto y la fecha son obligatorios");
    static inline const QString UploadError = QStringLiteral("No se pudo subir la evidencia");
    static inline const QString SaveError = QStringLiteral("No se pudo registrar el pago");

    explicit RegisterPaymentSheet(QObject *parent = nullptr);

    Fee fee() const { return m_fee; }
    // Also fills the amount with the fee's remaining balance.
    void setFee(const Fee &fee);
    // "Unidad A-301 · Mantenimiento · Saldo restante: S/ 247.50".
    QString subtitle() const;
    QStringList methodLabels() const;
    int methodIndex() const { return m_methodIndex; }
    // No choice (-1) falls back to YAPE.
    void setMethodIndex(int index);
    QString methodCode() const;
    QString evidenceUrl() const { return m_evidenceUrl; }
    // "Adjuntar evidencia (opcional)", then "Evidencia adjuntada ✓".
    QString evidenceLabel() const;

    // "amount", "paymentDate" (trimmed), "method", and "operationNumber"
    // (trimmed) and "evidenceUrl" only when there are some.
    QJsonObject body() const;

    Q_INVOKABLE void attachEvidence();
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void formChanged();

private:

    QString m_buildingId;
    Fee m_fee;
    QString m_amount;
    QString m_paymentDate;
    int m_methodIndex = 1;
    QString m_operationNumber;
    QString m_evidenceUrl;
};
