#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One payment of a fee, as the payment history lists it; a voided payment
// stays listed.
class Payment
{
    Q_GADGET
    QML_VALUE_TYPE(payment)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(bool voided MEMBER voided CONSTANT)
    Q_PROPERTY(QString amountText READ amountText CONSTANT)
    Q_PROPERTY(QString dateText READ dateText CONSTANT)
    Q_PROPERTY(QString detailLine READ detailLine CONSTANT)
    Q_PROPERTY(bool hasEvidence READ hasEvidence CONSTANT)
    Q_PROPERTY(QString evidenceUrl READ evidenceUrlText CONSTANT)
public:
    QString id;
    double amount = 0;
    QDateTime paymentDate;
    QString method;
    std::optional<QString> operationNumber;
    std::optional<QString> evidenceUrl;
    QString registeredByName;
    bool voided = false;

    static Payment fromJson(const QJsonObject &o);

    // "S/ 120.00".
    QString amountText() const;
    // dd/MM/yyyy of the payment date's own calendar fields.
    QString dateText() const;
    // "Yape · Op. 123456 · Registrado por Ana Ruiz": the method's label, the
    // operation number when there is one, then who registered it.
    QString detailLine() const;
    bool hasEvidence() const { return evidenceUrl && !evidenceUrl->isEmpty(); }
    QString evidenceUrlText() const { return evidenceUrl.value_or(QString()); }

    bool operator==(const Payment &) const = default;
};
