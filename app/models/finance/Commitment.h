/*
 * Declares two read-only QML value types: a commitment and the instalments it is paid in. The raw
 * fields are filled by `fromJson`, and QML reads only the derived texts and flags through
 * `CONSTANT` properties. Every flag comes from comparing the raw status string with a fixed
 * uppercase code.
 */
#pragma once
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One instalment of a payment commitment, with its chip's text and tone.
class CommitmentInstallment
{
    Q_GADGET
    QML_VALUE_TYPE(commitmentInstallment)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(bool isPaid READ isPaid CONSTANT)
    Q_PROPERTY(bool isOverdue READ isOverdue CONSTANT)
public:
    QString id;
    double amount = 0;
    QString dueDate;
    // Raw backend status; `isPaid` and `isOverdue` test it for the exact codes "PAID" and
    // "OVERDUE".
    QString status;

    static CommitmentInstallment fromJson(const QJsonObject &o);

    // "S/ 350.00 · 2026-03-10".
    QString text() const;
    bool isPaid() const { return status == u"PAID"; }
    // An instalment whose status is neither code, including an empty one, is neither paid nor
    // overdue.
    bool isOverdue() const { return status == u"OVERDUE"; }

    // Defaulted equality compares every data member, so two instalments differing only in status
    // are unequal.
    bool operator==(const CommitmentInstallment &) const = default;
};

// A resident's request to pay his unit's debt in instalments.
class Commitment
{
    Q_GADGET
    QML_VALUE_TYPE(commitment)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString requestedLine READ requestedLine CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT)
    Q_PROPERTY(bool hasReason READ hasReason CONSTANT)
    Q_PROPERTY(QString reasonLine READ reasonLine CONSTANT)
    Q_PROPERTY(bool isPending READ isPending CONSTANT)
    Q_PROPERTY(bool isActive READ isActive CONSTANT)
    Q_PROPERTY(bool canCancel READ canCancel CONSTANT)
    Q_PROPERTY(QVariantList installments READ installmentsVariant CONSTANT)
public:
    QString id;
    QString unitNumber;
    QString requestedByName;
    QString status;
    double totalAmount = 0;
    // Empty means no reason was sent; `hasReason` is true for any present value, even an empty
    // string.
    std::optional<QString> rejectionReason;
    QList<CommitmentInstallment> installments;

    static Commitment fromJson(const QJsonObject &o);

    // "Pendiente de revisión", "Activo", … or the raw status.
    static QString statusLabelOf(const QString &status);

    // "Unidad A-301 · S/ 717.50" (no thousands separator).
    QString title() const;
    // "Solicitado por Luis García Torres".
    QString requestedLine() const;
    QString statusLabel() const { return statusLabelOf(status); }
    bool hasReason() const { return rejectionReason.has_value(); }
    // "Motivo: …".
    QString reasonLine() const;
    bool isPending() const { return status == u"PENDING"; }
    bool isActive() const { return status == u"ACTIVE"; }
    // Only PENDING and ACTIVE commitments can be cancelled; any other status, known or not,
    // cannot.
    bool canCancel() const { return isPending() || isActive(); }
    // Backs the `installments` property, the only way QML reaches the instalment list.
    QVariantList installmentsVariant() const;

    bool operator==(const Commitment &) const = default;
};
