/*
 * Decodes the delinquency report, each delinquent unit and the recovery dashboard, and builds the
 * card texts for a delinquent unit. Decoding uses `json::req` for fields that must be present.
 * Several fields are required but then discarded, so a reply without them is rejected even though
 * nothing reads them. The label and text methods work only on the decoded fields.
 */
#include "models/finance/DelinquencyReport.h"

#include "core/Json.h"
#include "core/Money.h"

#include <QJsonArray>

Delinquent Delinquent::fromJson(const QJsonObject &o)
{
    json::Scope scope("Delinquent");
    Delinquent d;
    const QJsonObject unit = json::req<QJsonObject>(o, QStringLiteral("unit"));
    d.unitNumber = json::req<QString>(unit, QStringLiteral("number"));
    d.floorNumber = json::req<int>(json::req<QJsonObject>(unit, QStringLiteral("floor")), QStringLiteral("number"));
    const QJsonArray residents = json::req<QJsonArray>(unit, QStringLiteral("residents"));
    // Only the first resident is used, and only when it carries a "user" object; an empty array or
    // a userless resident leaves `residentName` empty.
    if (!residents.isEmpty()) {
        const QJsonObject first = json::object(residents.first(), "resident");
        if (const auto user = json::maybe<QJsonObject>(first, QStringLiteral("user"))) {
            // A missing key yields an undefined `QJsonValue`, so an absent email fails this check
            // just as a number would. The email itself is never kept.
            const QJsonValue email = user->value(QStringLiteral("email"));
            if (!email.isString() && !email.isNull())
                json::fail(QStringLiteral("email"), "string or null");
            // Given name and surname are joined by one space, e.g. "Luis" and "García Torres" give
            // "Luis García Torres".
            d.residentName = json::req<QString>(*user, QStringLiteral("name")) + QLatin1Char(' ')
                             + json::req<QString>(*user, QStringLiteral("lastName"));
        }
    }
    d.feeCount = json::req<int>(o, QStringLiteral("feeCount"));
    // Required but not kept; only the surcharge and the total owed are stored.
    json::req<double>(o, QStringLiteral("totalDebt"));
    d.totalSurcharge = json::req<double>(o, QStringLiteral("totalSurcharge"));
    d.totalOwed = json::req<double>(o, QStringLiteral("totalOwed"));
    d.oldestDueDays = json::req<int>(o, QStringLiteral("oldestDueDays"));
    // A missing bracket reads as MOROSO, so such a card shows "🔴 Moroso".
    d.bracket = json::opt<QString>(o, QStringLiteral("bracket"), QStringLiteral("MOROSO"));
    return d;
}

QString Delinquent::bracketLabelOf(const QString &bracket)
{
    if (bracket == u"AL_DIA")
        return QStringLiteral("🟢 Al día");
    if (bracket == u"POR_VENCER")
        return QStringLiteral("🟡 Por vencer");
    if (bracket == u"MORA_TEMPRANA")
        return QStringLiteral("🟠 Mora temprana");
    if (bracket == u"MOROSO")
        return QStringLiteral("🔴 Moroso");
    if (bracket == u"CRITICO")
        return QStringLiteral("🔴 Crítico");
    return bracket;
}

QString Delinquent::title() const
{
    return QStringLiteral("Unidad %1 — Piso %2").arg(unitNumber).arg(floorNumber);
}

QString Delinquent::daysText() const
{
    return QString::number(oldestDueDays) + QLatin1Char('d');
}

QString Delinquent::feeCountText() const
{
    // Zero and every count above one take the plural, e.g. 0 gives "0 cuotas vencidas". Both %2
    // markers receive the same suffix.
    const QString s = feeCount == 1 ? QString() : QStringLiteral("s");
    return QStringLiteral("%1 cuota%2 vencida%2").arg(feeCount).arg(s);
}

QString Delinquent::owedText() const
{
    return formatMoneyGrouped(totalOwed);
}

QString Delinquent::surchargeText() const
{
    // Built whatever the surcharge is; `hasSurcharge` is the separate test for a positive amount.
    return QStringLiteral("+ %1 recargo").arg(formatMoneyGrouped(totalSurcharge));
}

DelinquencyReport DelinquencyReport::fromJson(const QJsonObject &o)
{
    json::Scope scope("DelinquencyReport");
    DelinquencyReport r;
    r.delinquents = json::decodeList<Delinquent>(json::req<QJsonArray>(o, QStringLiteral("delinquents")));
    const QJsonObject summary = json::req<QJsonObject>(o, QStringLiteral("summary"));
    r.totalUnits = json::req<int>(summary, QStringLiteral("totalUnits"));
    // The fee count and the debt total are validated but dropped; the report keeps only units,
    // surcharge and owed.
    json::req<int>(summary, QStringLiteral("totalFees"));
    json::req<double>(summary, QStringLiteral("totalDebt"));
    r.totalSurcharge = json::req<double>(summary, QStringLiteral("totalSurcharge"));
    r.totalOwed = json::req<double>(summary, QStringLiteral("totalOwed"));
    return r;
}

DelinquencyDashboard DelinquencyDashboard::fromJson(const QJsonObject &o)
{
    json::Scope scope("DelinquencyDashboard");
    DelinquencyDashboard d;
    // `totalOverdue`, `totalUpcoming` and `recoveryRate` must be present but are discarded; only
    // `recovered` and the two commitment counts are kept.
    json::req<double>(o, QStringLiteral("totalOverdue"));
    json::req<double>(o, QStringLiteral("totalUpcoming"));
    d.recovered = json::req<double>(o, QStringLiteral("recovered"));
    json::req<double>(o, QStringLiteral("recoveryRate"));
    const QJsonObject commitments = json::req<QJsonObject>(o, QStringLiteral("commitments"));
    d.activeCommitments = json::req<int>(commitments, QStringLiteral("active"));
    d.breachedCommitments = json::req<int>(commitments, QStringLiteral("breached"));
    return d;
}
