/*
 * Decodes a payment commitment (its unit, who requested it, its status, its total and its
 * installments) and produces the lines its card shows. Commitment::fromJson hands the installments
 * array to json::decodeList, and installmentsVariant converts the decoded list for QML. Status
 * codes map to Spanish labels, and unknown codes are echoed as they are.
 */
#include "models/finance/Commitment.h"

#include "core/Json.h"
#include "core/Money.h"
#include "core/VariantList.h"

#include <QJsonArray>

CommitmentInstallment CommitmentInstallment::fromJson(const QJsonObject &o)
{
    json::Scope scope("CommitmentInstallment");
    CommitmentInstallment i;
    i.id = json::req<QString>(o, QStringLiteral("id"));
    // installmentNo is read through json::req but not stored.
    json::req<int>(o, QStringLiteral("installmentNo"));
    i.amount = json::req<double>(o, QStringLiteral("amount"));
    i.dueDate = json::req<QString>(o, QStringLiteral("dueDate"));
    i.status = json::req<QString>(o, QStringLiteral("status"));
    return i;
}

QString CommitmentInstallment::text() const
{
    // Shows the formatted amount, then " · ", then the first ten characters of the due date, which
    // is the date part of an ISO timestamp.
    return formatMoney(amount) + QStringLiteral(" · ") + dueDate.left(10);
}

Commitment Commitment::fromJson(const QJsonObject &o)
{
    json::Scope scope("Commitment");
    Commitment c;
    c.id = json::req<QString>(o, QStringLiteral("id"));
    c.unitNumber = json::req<QString>(json::req<QJsonObject>(o, QStringLiteral("unit")), QStringLiteral("number"));
    const QJsonObject by = json::req<QJsonObject>(o, QStringLiteral("requestedBy"));
    // The full name is the two parts joined by one space, with no trimming.
    c.requestedByName =
        json::req<QString>(by, QStringLiteral("name")) + u' ' + json::req<QString>(by, QStringLiteral("lastName"));
    c.status = json::req<QString>(o, QStringLiteral("status"));
    c.totalAmount = json::req<double>(o, QStringLiteral("totalAmount"));
    // QJsonObject::value returns an undefined value for a missing key, which is neither a string
    // nor null, so the key must be present even when it holds null. A string is kept; null leaves
    // the optional empty.
    const QJsonValue reason = o.value(QStringLiteral("rejectionReason"));
    if (reason.isString())
        c.rejectionReason = reason.toString();
    else if (!reason.isNull())
        json::fail(QStringLiteral("rejectionReason"), "string or null");
    c.installments = json::decodeList<CommitmentInstallment>(json::req<QJsonArray>(o, QStringLiteral("installments")));
    return c;
}

QString Commitment::statusLabelOf(const QString &status)
{
    if (status == u"PENDING")
        return QStringLiteral("Pendiente de revisión");
    if (status == u"ACTIVE")
        return QStringLiteral("Activo");
    if (status == u"FULFILLED")
        return QStringLiteral("Cumplido");
    if (status == u"BREACHED")
        return QStringLiteral("Incumplido");
    if (status == u"REJECTED")
        return QStringLiteral("Rechazado");
    if (status == u"CANCELLED")
        return QStringLiteral("Cancelado");
    // Unknown statuses are shown as their code.
    return status;
}

QString Commitment::title() const
{
    return QStringLiteral("Unidad ") + unitNumber + QStringLiteral(" · ") + formatMoney(totalAmount);
}

QString Commitment::requestedLine() const
{
    return QStringLiteral("Solicitado por ") + requestedByName;
}

QString Commitment::reasonLine() const
{
    // Without a reason the line is just "Motivo: ".
    return QStringLiteral("Motivo: ") + rejectionReason.value_or(QString());
}

QVariantList Commitment::installmentsVariant() const
{
    // Converts the decoded installments with toVariantList so QML can iterate them.
    return toVariantList(installments);
}
