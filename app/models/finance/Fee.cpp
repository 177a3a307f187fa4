/*
 * Decodes a fee, filling defaults for most missing fields, and derives its balance and card texts.
 * Status labels and colours come from `feestatus`. Money is formatted by `formatMoney`, and dates
 * by `formatUtcDate` from the due date's own calendar fields. Payments are kept as bare amounts,
 * which is all that `totalPaid` needs.
 */
#include "models/finance/Fee.h"

#include "core/Json.h"
#include "core/LimaTime.h"
#include "core/Money.h"
#include "models/finance/FeeStatus.h"

#include <algorithm>

Fee Fee::fromJson(const QJsonObject &o)
{
    json::Scope scope("Fee");
    Fee f;
    f.id = json::req<QString>(o, QStringLiteral("id"));
    f.description = json::opt<QString>(o, QStringLiteral("description"));
    // A missing amount or surcharge reads as 0, and a missing status as PENDING.
    f.amount = json::opt<double>(o, QStringLiteral("amount"), 0);
    f.surcharge = json::opt<double>(o, QStringLiteral("surcharge"), 0);
    f.status = json::opt<QString>(o, QStringLiteral("status"), feestatus::Pending);
    const QDateTime due = parseIsoDateTime(json::opt<QString>(o, QStringLiteral("dueDate")));
    // Without a due date the fee is due today, in Lima: the date carries
    // Lima's offset, so that its own calendar fields are Lima's today.
    f.dueDate = due.isValid() ? due : toLima(QDateTime::currentDateTimeUtc());
    if (const auto unit = json::maybe<QJsonObject>(o, QStringLiteral("unit")))
        f.unitNumber = json::maybe<QString>(*unit, QStringLiteral("number"));
    f.receiptUrl = json::maybe<QString>(o, QStringLiteral("receipt"));
    // A missing "payments" array means no payments, but each present entry must be an object with
    // an amount.
    for (const QJsonValue &p : json::opt<QJsonArray>(o, QStringLiteral("payments")))
        f.payments.append(json::req<double>(json::object(p, "payment"), QStringLiteral("amount")));
    return f;
}

double Fee::totalPaid() const
{
    double sum = 0.0;
    for (double p : payments)
        sum += p;
    return sum;
}

double Fee::remainingBalance() const
{
    // Overpayment is clamped, e.g. amount 350 plus surcharge 17.50 against 400 paid gives -32.50,
    // shown as 0.
    return std::max(0.0, total() - totalPaid());
}

QString Fee::statusLabel() const
{
    return feestatus::label(status);
}

int Fee::statusVariant() const
{
    return feestatus::variant(status);
}

bool Fee::isPaid() const
{
    return status == feestatus::Paid;
}

bool Fee::isPartial() const
{
    return status == feestatus::Partial;
}

QString Fee::unitPrefix() const
{
    return unitNumber ? QStringLiteral("Unidad %1 · ").arg(*unitNumber) : QString();
}

QString Fee::dueDateText() const
{
    return formatUtcDate(dueDate);
}

QString Fee::adminSummary() const
{
    // The administrator sees the combined total, e.g. 350 plus 17.50 gives "S/ 367.50". The
    // resident line below shows the two parts.
    return unitPrefix() + formatMoney(total()) + QStringLiteral(" · vence ") + dueDateText();
}

QString Fee::residentSummary() const
{
    QString line = formatMoney(amount);
    // The surcharge part appears only when it is positive; a zero or negative surcharge shows the
    // bare amount.
    if (surcharge > 0)
        line += QStringLiteral(" + %1 recargo").arg(formatMoney(surcharge));
    return line + QStringLiteral(" · vence ") + dueDateText();
}

QString Fee::paidText() const
{
    return formatMoney(totalPaid()) + QStringLiteral(" pagado");
}
