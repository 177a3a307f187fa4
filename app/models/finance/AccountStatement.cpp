/*
 * Reads one unit's account and the building totals from JSON and turns them into the rows and
 * tiles the receivables screen shows, with amounts formatted by formatMoney. Every field is read
 * with json::req. The tone string chosen for each balance depends on whether it is above zero.
 */
#include "models/finance/AccountStatement.h"

#include "core/Json.h"
#include "core/Money.h"

UnitStatement UnitStatement::fromJson(const QJsonObject &o)
{
    json::Scope scope("UnitStatement");
    UnitStatement s;
    const QJsonObject unit = json::req<QJsonObject>(o, QStringLiteral("unit"));
    // The unit id is read through json::req, but its value is not stored; only the number is kept.
    json::req<QString>(unit, QStringLiteral("id"));
    s.unitNumber = json::req<QString>(unit, QStringLiteral("number"));
    s.totalInvoiced = json::req<double>(o, QStringLiteral("totalInvoiced"));
    s.totalPaid = json::req<double>(o, QStringLiteral("totalPaid"));
    s.balance = json::req<double>(o, QStringLiteral("balance"));
    s.overdueBalance = json::req<double>(o, QStringLiteral("overdueBalance"));
    s.upcomingBalance = json::req<double>(o, QStringLiteral("upcomingBalance"));
    return s;
}

QString UnitStatement::title() const
{
    return QStringLiteral("Unidad ") + unitNumber;
}

QVariantList UnitStatement::rows() const
{
    auto row = [](const char *label, double amount, const char *tone) {
        // Each row is wrapped in a QVariant so the list can be handed to QML as a QVariantList of
        // StatementRow values.
        return QVariant::fromValue(StatementRow{QString::fromUtf8(label), formatMoney(amount), QLatin1String(tone)});
    };
    QVariantList out{row("Total facturado", totalInvoiced, "text"), row("Total pagado", totalPaid, "success"),
                     row("Saldo", balance, balance > 0 ? "error" : "faint")};
    // The optional rows are appended only above 0: overdue 120 with upcoming 0 gives four rows,
    // and both at 0 gives three.
    if (overdueBalance > 0)
        out << row("Deuda vencida", overdueBalance, "error");
    if (upcomingBalance > 0)
        out << row("Deuda por vencer", upcomingBalance, "muted");
    return out;
}

QString StatementTile::text() const
{
    // Counts are rounded with qRound64 and printed without decimals, so 12.0 gives "12"; amounts
    // go through formatMoney.
    return isCount ? QString::number(qRound64(value)) : formatMoney(value);
}

StatementSummary StatementSummary::fromJson(const QJsonObject &o)
{
    json::Scope scope("StatementSummary");
    StatementSummary s;
    s.totalUnits = json::req<int>(o, QStringLiteral("totalUnits"));
    s.totalInvoiced = json::req<double>(o, QStringLiteral("totalInvoiced"));
    s.totalPaid = json::req<double>(o, QStringLiteral("totalPaid"));
    s.totalBalance = json::req<double>(o, QStringLiteral("totalBalance"));
    return s;
}

QList<StatementTile> StatementSummary::tiles() const
{
    // totalUnits is converted to double to fit the tile's value field and flagged isCount, so
    // text() prints a whole number. Saldo pendiente is "error" only when positive.
    return {{QStringLiteral("Facturado"), totalInvoiced, QStringLiteral("text"), false},
            {QStringLiteral("Pagado"), totalPaid, QStringLiteral("success"), false},
            {QStringLiteral("Saldo pendiente"), totalBalance,
             totalBalance > 0 ? QStringLiteral("error") : QStringLiteral("text"), false},
            {QStringLiteral("Unidades"), double(totalUnits), QStringLiteral("text"), true}};
}
