/*
 * Turns the answers of the resident's home modules into figures and the texts shown from them.
 * Each static reader takes one raw answer, goes through listOf so a bare list and a paged object
 * read alike, and returns a count, an amount or a label. ResidentModules::of picks the modules
 * that are on from the session's features. The instance methods render the stored optionals, where
 * an unset figure shows as the unknown marker or a fallback text, not as zero.
 */
#include "screens/home/ResidentSummary.h"

#include "core/Json.h"
#include "services/WidgetService.h"
#include "screens/home/SummaryTile.h"
#include "session/SessionState.h"

#include <algorithm>

namespace {

// Shown on the debt and claims tiles when their figure is unset.
const QString unknownValue = QStringLiteral("···");

// A bare list, or the "data" list of a paged answer.
QJsonArray listOf(const QJsonValue &answer)
{
    // A paged answer carries its rows under "data"; anything else must be the list itself.
    if (answer.isObject())
        return json::array(answer.toObject().value(QStringLiteral("data")), "data");
    return json::array(answer, "list");
}

// An ISO date-time text ("2026-12-17T19:00:00", with or without a zone, or a
// date alone); invalid when it does not parse.
QDateTime parseDate(QString text)
{
    // A space separator becomes 'T', so "2026-12-17 19:00:00" parses as "2026-12-17T19:00:00".
    if (text.size() > 10 && text.at(10) == QLatin1Char(' '))
        text[10] = QLatin1Char('T');
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    // A date with no time falls back to the start of that day in local time.
    if (!parsed.isValid()) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (day.isValid())
            parsed = day.startOfDay();
    }
    return parsed;
}

SummaryTile tile(const char *icon, const QString &label, const QString &value, bool alert = false)
{
    SummaryTile t;
    t.icon = QString::fromLatin1(icon);
    // Labels are upper-cased here, so "Deuda" shows as "DEUDA".
    t.label = label.toUpper();
    t.value = value;
    t.alert = alert;
    return t;
}

} // namespace

ResidentModules ResidentModules::of(const SessionState &state)
{
    ResidentModules m;
    m.debt = state.hasFeature(QStringLiteral("cobranza"));
    m.claims = state.hasFeature(QStringLiteral("reclamos"));
    m.bookings = state.hasFeature(QStringLiteral("reservas"));
    m.alerts = state.hasFeature(QStringLiteral("alertas"));
    m.parcels = state.hasFeature(QStringLiteral("visitas"));
    return m;
}

double ResidentSummary::decodeDebt(const QJsonValue &answer)
{
    json::Scope scope("DebtSummary");
    return json::opt<double>(json::object(answer, "debt summary"), QStringLiteral("totalOverdue"), 0);
}

int ResidentSummary::countOpenClaims(const QJsonValue &answer)
{
    json::Scope scope("Claim");
    int open = 0;
    for (const QJsonValue &item : listOf(answer)) {
        const QString status = json::req<QString>(json::object(item, "claim"), QStringLiteral("status"));
        // For the statuses OPEN, CLOSED and IN_PROGRESS this counts 2.
        if (status == u"OPEN" || status == u"IN_PROGRESS")
            ++open;
    }
    return open;
}

std::optional<QString> ResidentSummary::nextBookingLabel(const QJsonValue &answer, const QDateTime &now)
{
    json::Scope scope("Booking");
    struct Candidate
    {
        QString dateText;
        QDateTime date;
        std::optional<QString> area;
    };
    // Compared against local midnight, not against now, so a booking at 08:00 still counts when
    // the clock reads 15:00 on the same day.
    const QDateTime todayStart = now.toLocalTime().date().startOfDay();
    QList<Candidate> kept;
    for (const QJsonValue &item : listOf(answer)) {
        const QJsonObject booking = json::object(item, "booking");
        const QString status = json::req<QString>(booking, QStringLiteral("status"));
        if (status == u"CANCELLED" || status == u"REJECTED")
            continue;
        const QString dateText = json::req<QString>(booking, QStringLiteral("date"));
        const QDateTime date = parseDate(dateText);
        // An unparseable date drops only that booking, not the whole answer.
        if (!date.isValid() || date < todayStart)
            continue;
        const QJsonObject area = json::opt<QJsonObject>(booking, QStringLiteral("area"));
        kept.append({dateText, date, json::maybe<QString>(area, QStringLiteral("name"))});
    }
    if (kept.isEmpty())
        return std::nullopt;
    // Sorted by the raw text, which puts texts of one ISO form in date order; the stable sort
    // keeps the listed order for equal texts.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Candidate &a, const Candidate &b) { return a.dateText < b.dateText; });
    return WidgetService::bookingText(kept.first().area, kept.first().date.date());
}

std::optional<QString> ResidentSummary::lastAlertTitle(const QJsonValue &answer)
{
    json::Scope scope("Alert");
    const QJsonArray alerts = listOf(answer);
    if (alerts.isEmpty())
        return std::nullopt;
    // Only the first listed alert is read, so the answer's order decides which one counts as last.
    return json::req<QString>(json::object(alerts.first(), "alert"), QStringLiteral("title"));
}

int ResidentSummary::countWaitingParcels(const QJsonValue &answer)
{
    json::Scope scope("Parcel");
    int waiting = 0;
    for (const QJsonValue &item : listOf(answer)) {
        if (json::req<QString>(json::object(item, "parcel"), QStringLiteral("status")) == QLatin1String("WAITING"))
            ++waiting;
    }
    return waiting;
}

QString ResidentSummary::parcelsLine() const
{
    // With 3 waiting this gives "Tienes 3 paquetes en recepción"; a negative count also gives the
    // empty line.
    if (!parcelsWaiting || *parcelsWaiting <= 0)
        return {};
    if (*parcelsWaiting == 1)
        return QStringLiteral("Tienes 1 paquete en recepción");
    return QStringLiteral("Tienes %1 paquetes en recepción").arg(*parcelsWaiting);
}

std::optional<QString> ResidentSummary::debtText() const
{
    if (!debt)
        return std::nullopt;
    return WidgetService::debtText(debt);
}

QVariantList ResidentSummary::tiles() const
{
    QVariantList out;
    // Tiles follow the order debt, claims, bookings, alerts, each present only when its module is
    // on; only the debt tile can carry the alert flag, set by hasDebt.
    if (modules.debt)
        out.append(QVariant::fromValue(tile("payments", QStringLiteral("Deuda"), debtText().value_or(unknownValue),
                                            hasDebt())));
    if (modules.claims)
        out.append(QVariant::fromValue(tile("report", QStringLiteral("Reclamos abiertos"),
                                            openClaims ? QString::number(*openClaims) : unknownValue)));
    // An unset booking or alert figure shows the same fallback text, whether nothing was found or
    // the module failed.
    if (modules.bookings)
        out.append(QVariant::fromValue(tile("event_available", QStringLiteral("Próxima reserva"),
                                            nextBooking.value_or(QStringLiteral("Sin reservas")))));
    if (modules.alerts)
        out.append(QVariant::fromValue(tile("notifications", QStringLiteral("Última alerta"),
                                            lastAlert.value_or(QStringLiteral("Sin alertas")))));
    return out;
}
