#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One fee of one unit: what it costs, by when, and what has been paid. The
// backend computes the status and the surcharge; the record derives what was
// paid and what is left, and the texts the fee cards show.
class Fee
{
    Q_GADGET
    QML_VALUE_TYPE(fee)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT)
    Q_PROPERTY(int statusVariant READ statusVariant CONSTANT)
    Q_PROPERTY(bool isPaid READ isPaid CONSTANT)
    Q_PROPERTY(bool isPartial READ isPartial CONSTANT)
    Q_PROPERTY(bool hasPayments READ hasPayments CONSTANT)
    Q_PROPERTY(bool hasReceipt READ hasReceipt CONSTANT)
    Q_PROPERTY(QString receiptUrl READ receiptUrlText CONSTANT)
    Q_PROPERTY(QString adminSummary READ adminSummary CONSTANT)
    Q_PROPERTY(QString residentSummary READ residentSummary CONSTANT)
    Q_PROPERTY(QString paidText READ paidText CONSTANT)
    Q_PROPERTY(bool canUploadReceipt READ canUploadReceipt CONSTANT)
    Q_PROPERTY(bool awaitingConfirmation READ awaitingConfirmation CONSTANT)
public:
    QString id;
    QString description;
    double amount = 0;
    double surcharge = 0;
    QString status;
    QDateTime dueDate;
    std::optional<QString> unitNumber;
    std::optional<QString> receiptUrl;
    QList<double> payments;

    static Fee fromJson(const QJsonObject &o);

    // The sum of the payments.
    double totalPaid() const;
    // amount + surcharge - totalPaid, never below 0.
    double remainingBalance() const;
    // amount + surcharge: the figure every list shows.
    double total() const { return amount + surcharge; }

    QString statusLabel() const;
    int statusVariant() const;
    bool isPaid() const;
    bool isPartial() const;
    bool hasPayments() const { return !payments.isEmpty(); }
    bool hasReceipt() const { return receiptUrl.has_value(); }
    QString receiptUrlText() const { return receiptUrl.value_or(QString()); }
    // The resident's card: an unpaid fee without a receipt offers the
    // upload; one with a receipt waits for the administration.
    bool canUploadReceipt() const { return !isPaid() && !hasReceipt(); }
    bool awaitingConfirmation() const { return !isPaid() && hasReceipt(); }

    // "Unidad {n} · " when there is a unit, or "".
    QString unitPrefix() const;
    // "dd/MM/yyyy" of the due date's own calendar fields.
    QString dueDateText() const;
    // The administrator's second line: "Unidad A-301 · S/ 367.50 · vence 05/03/2026".
    QString adminSummary() const;
    // The resident's second line: "S/ 350.00 + S/ 17.50 recargo · vence 05/03/2026".
    QString residentSummary() const;
    // "S/ 120.00 pagado".
    QString paidText() const;

    bool operator==(const Fee &) const = default;
};
