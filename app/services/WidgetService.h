#pragma once
#include <QCoroTask>
#include <QDate>
#include <QString>
#include <optional>

class WidgetBridge;

// Writes the figures of the signed-in user's home into the store the App
// shares with the home-screen widget, then asks the widget to redraw.
//
// Each update starts all of its saves, waits for every one of them, and only
// then requests the reload of the widget kind "KaveloWidget". A failure ends
// the update quietly (one debug line): callers start an update and do not
// wait for it, and the next update writes every key again.
class WidgetService
{
public:
    static constexpr char16_t appGroup[] = u"group.app.kavelo.kaveloApp";
    static constexpr char16_t widgetKind[] = u"KaveloWidget";

    explicit WidgetService(WidgetBridge &bridge);

    // Selects the application group; run once at start-up, before any update.
    QCoro::Task<> init();

    QCoro::Task<> updateResident(std::optional<QString> buildingName, std::optional<QString> debtText,
                                 bool debtSettled, std::optional<QString> alertTitle, QString userName,
                                 std::optional<QString> nextBooking, std::optional<qint64> openClaims,
                                 std::optional<QString> unitNumber);
    QCoro::Task<> updateAdmin(QString buildingName, QString userName, qint64 openClaims, qint64 pendingFees,
                              qint64 residents, qint64 visitsToday);
    QCoro::Task<> updateReception(std::optional<QString> buildingName, QString userName, qint64 openClaims,
                                  qint64 visitsToday, qint64 parcelsWaiting);
    QCoro::Task<> updateProvider(qint64 claimsInProgress, std::optional<QString> firstClaimTitle, QString userName,
                                 qint64 openClaims);
    QCoro::Task<> updateSuperAdmin(QString userName, qint64 openFeedback, qint64 buildings, qint64 companies,
                                   qint64 users);

    // The resident's debt text from the overdue total: "S/ 12.50" above zero,
    // "Al día" at zero or below, empty without a figure.
    static QString debtText(std::optional<double> overdueTotal);
    // Settled ("kavelo_debt_ok" "1") unless the overdue total is above zero.
    static bool debtSettled(std::optional<double> overdueTotal);
    // The next booking: area name (empty when missing) + " · " + "DD/MM".
    static QString bookingText(std::optional<QString> areaName, QDate day);

private:
    using Values = QList<std::pair<QString, QString>>;
    QCoro::Task<> write(QString operation, Values values, QString androidReceiver);

    WidgetBridge &m_bridge;
};
