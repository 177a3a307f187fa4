/*
 * Fills the key/value store shared with the home-screen widget for each signed-in role, then asks
 * the widget to redraw. Each role method builds a fixed list of "kavelo_" keys with string values
 * and hands it to write. write starts every save on the bridge, awaits them all, and reloads the
 * widget only when none failed. The roles reuse the same keys for different figures. Every failure
 * is caught and logged with the operation's name, so no update or init ever throws to its caller.
 */
#include "services/WidgetService.h"

#include "core/ErrorText.h"
#include "core/Money.h"
#include "platform/WidgetBridge.h"

#include <QDebug>
#include <exception>
#include <vector>

namespace {

// Receivers passed to reloadTimelines: resident and provider updates use the first; admin,
// reception and super-admin updates use the second.
const QString residentReceiver = QStringLiteral("ResidentWidgetProvider");
const QString adminReceiver = QStringLiteral("AdminWidgetProvider");

// Every stored value is text, so counts go through this; for example 7 becomes "7".
QString count(qint64 value)
{
    return QString::number(value);
}

} // namespace

WidgetService::WidgetService(WidgetBridge &bridge)
    : m_bridge(bridge)
{
}

// A failure is logged and swallowed, so awaiting init never throws.
QCoro::Task<> WidgetService::init()
{
    try {
        // appGroup is a UTF-16 constant, hence fromUtf16.
        co_await m_bridge.setAppGroup(QString::fromUtf16(appGroup));
    } catch (...) {
        qDebug().noquote() << "WidgetService.init failed:" << errorText(std::current_exception());
    }
}

// `operation` only labels the debug line and `androidReceiver` only goes to the reload. `values`
// is taken by value, so the braced list each role method builds stays alive in the coroutine
// across every await.
QCoro::Task<> WidgetService::write(QString operation, Values values, QString androidReceiver)
{
    try {
        // Every save starts before any is awaited, so they run together.
        std::vector<QCoro::Task<>> saves;
        // One task per key.
        saves.reserve(values.size());
        for (const auto &[key, value] : values)
            saves.push_back(m_bridge.saveText(key, value));

        // Wait for all of them, even after one failed, before deciding.
        std::exception_ptr firstError;
        // Only the first exception is kept; for example, if the second and fifth saves fail, the
        // second one's error is logged and the fifth's is dropped.
        for (QCoro::Task<> &save : saves) {
            try {
                co_await save;
            } catch (...) {
                if (!firstError)
                    firstError = std::current_exception();
            }
        }
        // Rethrowing jumps to the outer catch, so the widget is not reloaded after a partial
        // write.
        if (firstError)
            std::rethrow_exception(firstError);

        // Runs only once every key is written, so the redraw sees the whole new set.
        co_await m_bridge.reloadTimelines(QString::fromUtf16(widgetKind), androidReceiver);
    } catch (...) {
        // Logs, for example, "WidgetService.updateAdmin failed:" followed by the error text;
        // nothing reaches the caller.
        qDebug().noquote() << QStringLiteral("WidgetService.%1 failed:").arg(operation)
                           << errorText(std::current_exception());
    }
}

// Missing optional texts are stored as empty strings and a missing claim count as "0", so every
// key listed here is rewritten even when its figure is unknown. debtSettled is stored as "1" or
// "0".
QCoro::Task<> WidgetService::updateResident(std::optional<QString> buildingName, std::optional<QString> debtText,
                                            bool debtSettled, std::optional<QString> alertTitle, QString userName,
                                            std::optional<QString> nextBooking, std::optional<qint64> openClaims,
                                            std::optional<QString> unitNumber)
{
    return write(QStringLiteral("updateResident"),
                 {
                     {QStringLiteral("kavelo_role"), QStringLiteral("RESIDENT")},
                     {QStringLiteral("kavelo_name"), userName},
                     {QStringLiteral("kavelo_building"), buildingName.value_or(QString())},
                     {QStringLiteral("kavelo_unit"), unitNumber.value_or(QString())},
                     {QStringLiteral("kavelo_debt"), debtText.value_or(QString())},
                     {QStringLiteral("kavelo_debt_ok"), debtSettled ? QStringLiteral("1") : QStringLiteral("0")},
                     {QStringLiteral("kavelo_claims"), count(openClaims.value_or(0))},
                     {QStringLiteral("kavelo_booking"), nextBooking.value_or(QString())},
                     {QStringLiteral("kavelo_alert"), alertTitle.value_or(QString())},
                 },
                 residentReceiver);
}

// Every admin figure is a plain count; the alert is always written empty.
QCoro::Task<> WidgetService::updateAdmin(QString buildingName, QString userName, qint64 openClaims,
                                         qint64 pendingFees, qint64 residents, qint64 visitsToday)
{
    return write(QStringLiteral("updateAdmin"),
                 {
                     {QStringLiteral("kavelo_role"), QStringLiteral("ADMIN")},
                     {QStringLiteral("kavelo_name"), userName},
                     {QStringLiteral("kavelo_building"), buildingName},
                     {QStringLiteral("kavelo_residents"), count(residents)},
                     {QStringLiteral("kavelo_visits"), count(visitsToday)},
                     {QStringLiteral("kavelo_claims"), count(openClaims)},
                     {QStringLiteral("kavelo_pending_fees"), count(pendingFees)},
                     {QStringLiteral("kavelo_alert"), QString()},
                 },
                 adminReceiver);
}

// Reception uses the admin receiver; a missing building is stored as an empty string.
QCoro::Task<> WidgetService::updateReception(std::optional<QString> buildingName, QString userName,
                                             qint64 openClaims, qint64 visitsToday, qint64 parcelsWaiting)
{
    return write(QStringLiteral("updateReception"),
                 {
                     {QStringLiteral("kavelo_role"), QStringLiteral("RECEPTION")},
                     {QStringLiteral("kavelo_name"), userName},
                     {QStringLiteral("kavelo_building"), buildingName.value_or(QString())},
                     {QStringLiteral("kavelo_visits"), count(visitsToday)},
                     {QStringLiteral("kavelo_claims"), count(openClaims)},
                     {QStringLiteral("kavelo_parcels"), count(parcelsWaiting)},
                     {QStringLiteral("kavelo_alert"), QString()},
                 },
                 adminReceiver);
}

// Claims in progress are stored under "kavelo_pending_fees" and the first claim's title under
// "kavelo_alert". No building, unit, visits or residents key is written, so those keep whatever an
// earlier update stored.
QCoro::Task<> WidgetService::updateProvider(qint64 claimsInProgress, std::optional<QString> firstClaimTitle,
                                            QString userName, qint64 openClaims)
{
    return write(QStringLiteral("updateProvider"),
                 {
                     {QStringLiteral("kavelo_role"), QStringLiteral("PROVIDER")},
                     {QStringLiteral("kavelo_name"), userName},
                     {QStringLiteral("kavelo_claims"), count(openClaims)},
                     {QStringLiteral("kavelo_pending_fees"), count(claimsInProgress)},
                     {QStringLiteral("kavelo_alert"), firstClaimTitle.value_or(QString())},
                 },
                 residentReceiver);
}

// Users go under "kavelo_residents", companies under "kavelo_visits", buildings under
// "kavelo_pending_fees" and open feedback under "kavelo_claims"; the building name is the fixed
// "Kavelo".
QCoro::Task<> WidgetService::updateSuperAdmin(QString userName, qint64 openFeedback, qint64 buildings,
                                              qint64 companies, qint64 users)
{
    return write(QStringLiteral("updateSuperAdmin"),
                 {
                     {QStringLiteral("kavelo_role"), QStringLiteral("SUPER_ADMIN")},
                     {QStringLiteral("kavelo_name"), userName},
                     {QStringLiteral("kavelo_building"), QStringLiteral("Kavelo")},
                     {QStringLiteral("kavelo_residents"), count(users)},
                     {QStringLiteral("kavelo_visits"), count(companies)},
                     {QStringLiteral("kavelo_pending_fees"), count(buildings)},
                     {QStringLiteral("kavelo_claims"), count(openFeedback)},
                     {QStringLiteral("kavelo_alert"), QString()},
                 },
                 adminReceiver);
}

// A NaN total is not above zero, so it also gives "Al día".
QString WidgetService::debtText(std::optional<double> overdueTotal)
{
    if (!overdueTotal)
        return {};
    if (*overdueTotal > 0)
        return formatMoney(*overdueTotal);
    return QStringLiteral("Al día");
}

bool WidgetService::debtSettled(std::optional<double> overdueTotal)
{
    // The same test as debtText: no value, zero, a negative total or NaN all count as settled.
    return !overdueTotal || !(*overdueTotal > 0);
}

QString WidgetService::bookingText(std::optional<QString> areaName, QDate day)
{
    // A missing area leaves the separator leading; for example, the 5th of March gives " · 05/03".
    return areaName.value_or(QString()) + QStringLiteral(" · ") + day.toString(QStringLiteral("dd/MM"));
}
