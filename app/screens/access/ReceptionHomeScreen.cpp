/*
 * Drives the reception desk through chains of server calls. load fetches the buildings, chooses
 * the first and then loads its figures; selectBuilding and reloadStats reload those figures, and
 * m_statsSerial lets only the latest request land. validate turns a typed or scanned code into a
 * token and posts it, keeping the token and the decoded visit or vehicle. registerVisit and
 * registerVehicle then send a check-in, entry or exit with that token, while setMode, clearResult
 * and registerTask reset the shared result state between these steps.
 */
#include "screens/access/ReceptionHomeScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "models/access/QrToken.h"
#include "providers/ThemeNotifier.h"
#include "screens/Navigator.h"
#include "services/WidgetService.h"
#include "session/ApiClient.h"
#include "session/SessionController.h"

#include <QDebug>

#include <algorithm>

ReceptionHomeScreen::ReceptionHomeScreen(QObject *parent)
    : ScreenBase(parent)
{
    // Both session and theme changes raise sessionChanged, the notifier of greeting and themeIcon.
    connect(&session(), &SessionController::stateChanged, this, &ReceptionHomeScreen::sessionChanged);
    connect(&context().theme(), &ThemeNotifier::changed, this, &ReceptionHomeScreen::sessionChanged);
}

QString ReceptionHomeScreen::userName() const
{
    const SessionState &state = session().state();
    // Empty while the session has no user, so the greeting reads "Hola, ".
    return state.user ? state.user->name : QString();
}

QString ReceptionHomeScreen::themeIcon() const
{
    // The icon names the theme a tap switches to: light_mode while the theme is dark.
    return context().theme().isDark() ? QStringLiteral("light_mode") : QStringLiteral("dark_mode");
}

QVariantList ReceptionHomeScreen::buildingsVariant() const
{
    return toVariantList(m_buildings);
}

QStringList ReceptionHomeScreen::buildingNames() const
{
    QStringList names;
    for (const BuildingOption &b : m_buildings)
        names << b.name;
    return names;
}

int ReceptionHomeScreen::selectedIndex() const
{
    for (qsizetype i = 0; i < m_buildings.size(); ++i) {
        // Gives -1 when no building is chosen or when the chosen id is not in the list.
        if (m_selectedId && m_buildings.at(i).id == *m_selectedId)
            return int(i);
    }
    return -1;
}

namespace {

// The desk's modes, in the order of their tabs.
QList<DeskMode> deskModes()
{
    return {
        {ReceptionHomeScreen::Visits, QStringLiteral("Visitas"), QStringLiteral("person"), false},
        {ReceptionHomeScreen::Vehicles, QStringLiteral("Vehículos"), QStringLiteral("directions_car"), false},
        {ReceptionHomeScreen::Parcels, QStringLiteral("Paquetes"), QStringLiteral("inventory_2"), false},
    };
}

} // namespace

QList<DeskMode> ReceptionHomeScreen::modes() const
{
    QList<DeskMode> modes = deskModes();
    // Only the tab of the current mode comes back active, and the list is rebuilt on each read.
    for (DeskMode &m : modes)
        m.active = m.mode == m_mode;
    return modes;
}

QVariantList ReceptionHomeScreen::modesVariant() const
{
    return toVariantList(modes());
}

QString ReceptionHomeScreen::cardTitle() const
{
    // Parcels mode gets the vehicle title, as does any mode other than Visits.
    return m_mode == Visits ? QStringLiteral("Validar QR de visitante") : QStringLiteral("Validar QR de vehículo");
}

void ReceptionHomeScreen::setCode(const QString &code)
{
    // The equality check stops a write of the same text from emitting codeChanged again.
    if (code == m_code)
        return;
    m_code = code;
    Q_EMIT codeChanged();
}

void ReceptionHomeScreen::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void ReceptionHomeScreen::setSuccess(const QString &text)
{
    // Always emits, even when the text is the same.
    m_success = text;
    Q_EMIT resultChanged();
}

void ReceptionHomeScreen::clearResult()
{
    // The error and the code are left as they are; callers clear them separately.
    m_success.clear();
    m_scannedVisit.reset();
    m_scannedVehicle.reset();
    m_validatedToken.reset();
    Q_EMIT resultChanged();
}

// ---- buildings and figures ----

void ReceptionHomeScreen::load()
{
    loadBuildingsTask();
}

QCoro::Task<> ReceptionHomeScreen::loadBuildingsTask()
{
    auto alive = guard();
    // Set again before the request, so a reload also shows loading.
    m_loadingBuildings = true;
    Q_EMIT buildingsChanged();
    try {
        const QJsonValue answer = co_await api().get(QStringLiteral("/buildings"), {}, this);
        if (!alive)
            co_return;
        m_buildings = json::decodeList<BuildingOption>(answer);
        // The first building received is chosen; an empty list leaves none.
        m_selectedId = m_buildings.isEmpty() ? std::nullopt : std::optional<QString>(m_buildings.first().id);
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        // No building and no message: validations then do nothing.
        qDebug().noquote() << QStringLiteral("ReceptionHomeScreen.loadBuildings failed: ") + errorText(e);
        m_buildings.clear();
        m_selectedId.reset();
    }
    m_loadingBuildings = false;
    Q_EMIT buildingsChanged();
    // Figures load only after the buildings settle, and only when one is chosen.
    if (m_selectedId)
        loadStatsTask(*m_selectedId);
}

void ReceptionHomeScreen::selectBuilding(int index)
{
    // Out-of-range indexes and the building already chosen are ignored, so no duplicate figures
    // request starts.
    if (index < 0 || index >= m_buildings.size() || m_buildings.at(index).id == m_selectedId)
        return;
    m_selectedId = m_buildings.at(index).id;
    Q_EMIT buildingsChanged();
    loadStatsTask(*m_selectedId);
}

void ReceptionHomeScreen::reloadStats()
{
    if (m_selectedId)
        loadStatsTask(*m_selectedId);
}

QCoro::Task<> ReceptionHomeScreen::loadStatsTask(QString buildingId)
{
    auto alive = guard();
    // Each call takes a new serial, and only an answer or failure whose serial is still the latest
    // is applied. Choosing A (serial 1) and then B (serial 2) before A answers drops A's result.
    const int serial = ++m_statsSerial;
    try {
        const QJsonValue answer = co_await api().get(QStringLiteral("/buildings/%1/dashboard").arg(buildingId), {}, this);
        if (!alive || serial != m_statsSerial)
            co_return;
        const TodayStats stats = TodayStats::fromJson(json::object(answer, "dashboard"));
        m_stats = stats;
        Q_EMIT statsChanged();
        std::optional<QString> name;
        // The name comes from the loaded list; an id missing from it publishes no name.
        for (const BuildingOption &b : m_buildings) {
            if (b.id == buildingId)
                name = b.name;
        }
        // Published without waiting; the widget's outcome is not the desk's.
        context().widgets().updateReception(name, userName(), stats.openClaims, stats.visitsToday,
                                            stats.parcelsWaiting);
    } catch (const std::exception &e) {
        if (!alive || serial != m_statsSerial)
            co_return;
        qDebug().noquote() << QStringLiteral("ReceptionHomeScreen.loadStats failed: ") + errorText(e);
        // A failed load hides the figures rather than keeping the previous building's.
        m_stats.reset();
        Q_EMIT statsChanged();
    }
}

// ---- modes and validation ----

void ReceptionHomeScreen::setMode(int mode)
{
    const QList<DeskMode> known = deskModes();
    // A number that is not a known mode is ignored, with no reset.
    if (std::none_of(known.cbegin(), known.cend(), [mode](const DeskMode &m) { return m.mode == mode; }))
        return;
    const bool changed = mode != m_mode;
    m_mode = mode;
    // Choosing the current mode again still clears the code, error and result, but emits no
    // modeChanged.
    setCode(QString());
    clearError();
    clearResult();
    if (changed)
        Q_EMIT modeChanged();
}

void ReceptionHomeScreen::validateTyped()
{
    // Only the typed code is trimmed; a scanned value goes to extractQrToken as read.
    validate(m_code.trimmed());
}

void ReceptionHomeScreen::validateScanned(const QString &value)
{
    validate(value);
}

void ReceptionHomeScreen::validate(const QString &text)
{
    const QString token = extractQrToken(text);
    // Nothing happens without a chosen building, with an empty token, or in Parcels mode, which
    // has no validation.
    if (!m_selectedId || token.isEmpty() || m_mode == Parcels)
        return;
    validateTask(token);
}

QCoro::Task<> ReceptionHomeScreen::validateTask(QString token)
{
    auto alive = guard();
    setBusy(true);
    clearError();
    clearResult();
    // The token is kept for the later check-in or entry, which sends the same value.
    m_validatedToken = token;
    // The mode is captured before the await, so the answer is decoded as the kind that was asked
    // even if the tab changes meanwhile.
    const int mode = m_mode;
    const QString kind = mode == Visits ? QStringLiteral("visits") : QStringLiteral("vehicles");
    // For building b1 in Vehicles mode this gives /buildings/b1/vehicles/validate-qr.
    const QString path = QStringLiteral("/buildings/%1/%2/validate-qr").arg(*m_selectedId, kind);
    QJsonObject body;
    body.insert(QStringLiteral("qrToken"), token);
    const QJsonValue payload(body);
    try {
        const QJsonValue answer = co_await api().post(path, payload, this);
        if (!alive)
            co_return;
        const QJsonObject o = json::object(answer, "validation");
        if (mode == Visits)
            m_scannedVisit = ScannedVisit::fromJson(o);
        else
            m_scannedVehicle = ScannedVehicle::fromJson(o);
        Q_EMIT resultChanged();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("ReceptionHomeScreen.validate failed: ") + errorText(e);
        setError(ValidateError);
    }
    setBusy(false);
}

void ReceptionHomeScreen::scan()
{
    const QString title = m_mode == Visits ? QStringLiteral("Escanear QR de visita")
                                           : QStringLiteral("Escanear QR de vehículo");
    SheetRequest *page = context().navigator().pushForResult(Navigator::viewUrl(QStringLiteral("QrScannerScreenView")),
                                                             {{QStringLiteral("title"), title}});
    // Connected to the desk: a desk that has gone receives nothing.
    connect(page, &SheetRequest::finished, this, [this, page](bool success) {
        // Only a successful finish carries a value; a scanner page closed without a code validates
        // nothing.
        if (success)
            validateScanned(page->result().toString());
    });
}

// ---- registrations ----

void ReceptionHomeScreen::registerVisit()
{
    // Needs the visit and the token from the last validation; clearResult and a completed
    // registration both clear them.
    if (!m_selectedId || !m_scannedVisit || !m_validatedToken)
        return;
    QJsonObject body;
    body.insert(QStringLiteral("qrToken"), *m_validatedToken);
    registerTask(QStringLiteral("/buildings/%1/visits/%2/check-in").arg(*m_selectedId, m_scannedVisit->id), body,
                 VisitEntered, EntryError);
}

void ReceptionHomeScreen::registerVehicle()
{
    if (!m_selectedId || !m_scannedVehicle)
        return;
    const QString base = QStringLiteral("/buildings/%1/vehicles/%2/").arg(*m_selectedId, m_scannedVehicle->id);
    // A vehicle already inside leaves with an empty body and needs no token, while an entry sends
    // the validated token.
    if (m_scannedVehicle->inside) {
        registerTask(base + QStringLiteral("exit"), QJsonValue(), VehicleLeft, ExitError);
        return;
    }
    if (!m_validatedToken)
        return;
    QJsonObject body;
    body.insert(QStringLiteral("qrToken"), *m_validatedToken);
    registerTask(base + QStringLiteral("entry"), body, VehicleEntered, EntryError);
}

QCoro::Task<> ReceptionHomeScreen::registerTask(QString path, QJsonValue body, QString done, QString failure)
{
    auto alive = guard();
    setBusy(true);
    try {
        co_await api().patch(path, body, this);
        if (!alive)
            co_return;
        // An earlier error text stays; the result and the code go.
        m_scannedVisit.reset();
        m_scannedVehicle.reset();
        m_validatedToken.reset();
        setSuccess(done);
        // The code field is emptied only on success, so after a failure the same code can be used
        // again.
        setCode(QString());
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("ReceptionHomeScreen.register failed: ") + errorText(e);
        setError(failure);
    }
    setBusy(false);
}

void ReceptionHomeScreen::toggleTheme()
{
    context().theme().toggle();
}

void ReceptionHomeScreen::signOut()
{
    session().requestLogout();
}
