/*
 * Loads the resident's home summary and passes it to the home-screen widget. The profile comes
 * first, then up to five module figures: debt, open claims, next booking, last alert and parcels
 * waiting. Only a failed profile request sets LoadError. A module that is off, fails or returns
 * nothing leaves its figure empty. Every module request starts before the first is awaited, and
 * the screen's members change only after all have finished. The clock used for the greeting and
 * the booking label can be fixed through setNow.
 */
#include "screens/home/ResidentHomeScreen.h"

#include "AppContext.h"
#include "core/Json.h"
#include "services/WidgetService.h"
#include "core/ErrorText.h"
#include "session/ApiClient.h"
#include "session/SessionController.h"

#include <QDebug>
#include <QUrlQuery>
#include <functional>

namespace {

// Reads a module's answer: its figure, or none when the answer lists nothing
// to show; a malformed answer throws.
template<typename T>
using Reader = std::function<std::optional<T>(const QJsonValue &)>;

ResidentProfile decodeProfile(const QJsonValue &answer)
{
    return ResidentProfile::fromJson(json::object(answer, "profile"));
}

// One module's figure: none when the module is off (no request) or when its
// request or answer fails. Never throws, so the caller can await each in turn.
template<typename T>
QCoro::Task<std::optional<T>> fetchFigure(bool on, ApiClient &api, QString path, Reader<T> read, QObject *context)
{
    std::optional<T> figure;
    if (!on)
        co_return figure;
    try {
        const QUrlQuery query;
        const QJsonValue answer = co_await api.get(path, query, context);
        figure = read(answer);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("ResidentHomeScreen: %1 failed: ").arg(path) + errorText(e);
    }
    co_return figure;
}

} // namespace

ResidentHomeScreen::ResidentHomeScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QDateTime ResidentHomeScreen::now() const
{
    // Without a set time the current time is read on each call, so two calls can differ.
    return m_now.isValid() ? m_now : QDateTime::currentDateTime();
}

void ResidentHomeScreen::setNow(const QDateTime &now)
{
    if (now == m_now)
        return;
    m_now = now;
    Q_EMIT nowChanged();
}

QString ResidentHomeScreen::greetingFor(int hour)
{
    // Hours 0 to 11 give the morning greeting and 12 to 18 the afternoon one, so 18:59 is still
    // afternoon. Hours 19 to 23 give the night greeting.
    if (hour < 12)
        return QStringLiteral("Buenos días");
    if (hour <= 18)
        return QStringLiteral("Buenas tardes");
    return QStringLiteral("Buenas noches");
}

QString ResidentHomeScreen::buildingText() const
{
    return m_summary.profile.buildingName.value_or(QStringLiteral("Sin edificio asignado"));
}

QString ResidentHomeScreen::unitText() const
{
    const auto &unit = m_summary.profile.unitNumber;
    // For example, unit 402 gives Unidad 402, and no unit gives an empty string.
    return unit ? QStringLiteral("Unidad ") + *unit : QString();
}

void ResidentHomeScreen::load()
{
    if (loading())
        return;
    loadTask();
}

QCoro::Task<> ResidentHomeScreen::loadTask()
{
    auto alive = beginLoad();
    ResidentSummary summary;
    try {
        const QString path = QStringLiteral("/me/profile");
        const QUrlQuery query;
        const QJsonValue answer = co_await api().get(path, query, this);
        if (!alive)
            co_return;
        summary.profile = decodeProfile(answer);
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("ResidentHomeScreen.load failed: ") + errorText(e);
        setError(LoadError);
        endLoad();
        co_return;
    }

    // The modules' requests all start before the first one is awaited.
    summary.modules = ResidentModules::of(session().state());
    // One clock value serves the whole load, so the booking label and the greeting shown
    // afterwards agree.
    const QDateTime clock = now();
    const ResidentModules on = summary.modules;
    ApiClient &client = api();
    const Reader<double> readDebt = [](const QJsonValue &answer) -> std::optional<double> {
        return ResidentSummary::decodeDebt(answer);
    };
    const Reader<int> readClaims = [](const QJsonValue &answer) -> std::optional<int> {
        return ResidentSummary::countOpenClaims(answer);
    };
    const Reader<QString> readBooking = [clock](const QJsonValue &answer) {
        return ResidentSummary::nextBookingLabel(answer, clock);
    };
    // lastAlertTitle already fits the reader's shape, so it is used directly with no lambda.
    const Reader<QString> readAlert = &ResidentSummary::lastAlertTitle;
    const Reader<int> readParcels = [](const QJsonValue &answer) -> std::optional<int> {
        return ResidentSummary::countWaitingParcels(answer);
    };
    const QString debtPath = QStringLiteral("/me/debt-summary");
    const QString claimsPath = QStringLiteral("/me/claims");
    const QString bookingsPath = QStringLiteral("/me/bookings");
    const QString alertsPath = QStringLiteral("/me/alerts");
    const QString parcelsPath = QStringLiteral("/me/parcels");
    QCoro::Task<std::optional<double>> debt = fetchFigure<double>(on.debt, client, debtPath, readDebt, this);
    QCoro::Task<std::optional<int>> claims = fetchFigure<int>(on.claims, client, claimsPath, readClaims, this);
    QCoro::Task<std::optional<QString>> booking =
        fetchFigure<QString>(on.bookings, client, bookingsPath, readBooking, this);
    QCoro::Task<std::optional<QString>> alert = fetchFigure<QString>(on.alerts, client, alertsPath, readAlert, this);
    QCoro::Task<std::optional<int>> parcels = fetchFigure<int>(on.parcels, client, parcelsPath, readParcels, this);
    // The figures are awaited in a fixed order. fetchFigure never throws, so a failed module
    // cannot cut the others short.
    summary.debt = co_await debt;
    summary.openClaims = co_await claims;
    summary.nextBooking = co_await booking;
    summary.lastAlert = co_await alert;
    summary.parcelsWaiting = co_await parcels;
    // The guard is checked only after every figure arrived; when it is false, all figures are
    // discarded.
    if (!alive)
        co_return;

    m_summary = summary;
    m_loaded = true;
    Q_EMIT dataChanged();
    Q_EMIT nowChanged(); // the greeting follows the clock of this load
    publishToWidget();
    endLoad();
}

void ResidentHomeScreen::publishToWidget() const
{
    const ResidentSummary &s = m_summary;
    // The widget takes the claim count as qint64, so the int is widened. A missing count stays
    // empty.
    std::optional<qint64> claims;
    if (s.openClaims)
        claims = *s.openClaims;
    // Not awaited: the widget service reports its own failures.
    context().widgets().updateResident(s.profile.buildingName, s.debtText(), s.debtSettled(), s.lastAlert,
                                       s.profile.name, s.nextBooking, claims, s.profile.unitNumber);
}
