/*
 * Decodes one payment, filling defaults for missing fields, and builds the texts of its history
 * row. The method's label comes from `paymentcodes::paymentLabel`.
 */
#include "models/finance/Payment.h"

#include "core/Json.h"
#include "core/LimaTime.h"
#include "core/Money.h"
#include "models/finance/PaymentCodes.h"

Payment Payment::fromJson(const QJsonObject &o)
{
    json::Scope scope("Payment");
    Payment p;
    p.id = json::req<QString>(o, QStringLiteral("id"));
    p.amount = json::req<double>(o, QStringLiteral("amount"));
    const QDateTime date = parseIsoDateTime(json::opt<QString>(o, QStringLiteral("paymentDate")));
    // A missing or unreadable date becomes the current UTC time, without the Lima offset that
    // `Fee`'s fallback applies.
    p.paymentDate = date.isValid() ? date : QDateTime::currentDateTimeUtc();
    // A missing method reads as OTHER, which is labelled "Otro".
    p.method = json::opt<QString>(o, QStringLiteral("method"), QStringLiteral("OTHER"));
    p.operationNumber = json::maybe<QString>(o, QStringLiteral("operationNumber"));
    p.evidenceUrl = json::maybe<QString>(o, QStringLiteral("evidenceUrl"));
    if (const auto by = json::maybe<QJsonObject>(o, QStringLiteral("registeredBy"))) {
        // Name and surname are joined by one space, so a "registeredBy" object with neither field
        // yields " ". Without that object the name stays empty, and the detail line ends in
        // "Registrado por ".
        p.registeredByName = json::opt<QString>(*by, QStringLiteral("name")) + QLatin1Char(' ')
                             + json::opt<QString>(*by, QStringLiteral("lastName"));
    }
    // A missing flag means the payment is not voided.
    p.voided = json::opt<bool>(o, QStringLiteral("voided"), false);
    return p;
}

QString Payment::amountText() const
{
    return formatMoney(amount);
}

QString Payment::dateText() const
{
    return formatUtcDate(paymentDate);
}

QString Payment::detailLine() const
{
    QString line = paymentcodes::paymentLabel(method);
    // An empty operation number is skipped just like a missing one.
    if (operationNumber && !operationNumber->isEmpty())
        line += QStringLiteral(" · Op. ") + *operationNumber;
    return line + QStringLiteral(" · Registrado por ") + registeredByName;
}
