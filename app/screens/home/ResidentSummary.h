#pragma once
#include "screens/home/ResidentProfile.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QVariantList>
#include <optional>

class SessionState;

// The four modules the resident's summary can show, as the tenant has them
// switched on.
struct ResidentModules
{
    bool debt = false;     // "cobranza"
    bool claims = false;   // "reclamos"
    bool bookings = false; // "reservas"
    bool alerts = false;   // "alertas"
    // Parcels at the desk ride on "visitas"; they have a line, not a tile.
    bool parcels = false;

    static ResidentModules of(const SessionState &state);
    bool any() const { return debt || claims || bookings || alerts; }
};

// What the resident's home loaded: the profile and, for each module that is
// on and answered, its figure (none when the module is off or failed).
struct ResidentSummary
{
    ResidentProfile profile;
    ResidentModules modules;
    std::optional<double> debt;
    std::optional<int> openClaims;
    std::optional<QString> nextBooking;
    std::optional<QString> lastAlert;
    std::optional<int> parcelsWaiting;

    // Readers of the module answers; a malformed answer throws DecodeError.
    // GET /me/debt-summary: "totalOverdue", null counting as 0.
    static double decodeDebt(const QJsonValue &answer);
    // GET /me/claims: the claims in status "OPEN" or "IN_PROGRESS".
    static int countOpenClaims(const QJsonValue &answer);
    // GET /me/bookings: of the bookings neither cancelled nor rejected whose
    // date is today (any hour) or later in local time, the first by its
    // date text: area name + " · " + "dd/MM". None when no booking is left.
    static std::optional<QString> nextBookingLabel(const QJsonValue &answer, const QDateTime &now);
    // GET /me/alerts: the title of the first alert listed.
    static std::optional<QString> lastAlertTitle(const QJsonValue &answer);
    // GET /me/parcels: the parcels in status "WAITING".
    static int countWaitingParcels(const QJsonValue &answer);

    // "Tienes 2 paquetes en recepción" ("1 paquete"); "" when none waits or
    // the figure is unknown.
    QString parcelsLine() const;

    // "S/ 12.50" above zero, "Al día" at zero or below; none without a figure.
    std::optional<QString> debtText() const;
    bool hasDebt() const { return debt && *debt > 0; }
    // Up to date unless the debt is above zero.
    bool debtSettled() const { return !hasDebt(); }

    // SummaryTile values, one per module that is on, in the fixed order.
    QVariantList tiles() const;
};
