/*
 * Builds the company tiles from the session's company list and runs one company selection at a
 * time. m_selectingId is the only selection state: when it is non-empty a selection is running,
 * and it decides which tile spins, which tiles fade and which are tappable. Any change to it or to
 * the session emits tilesChanged, and tiles() then rebuilds the whole list. A failed selection
 * clears the id and shows an error.
 */
#include "screens/account/CompanySelectionScreen.h"

#include "screens/account/CompanyTile.h"
#include "core/ErrorText.h"
#include "core/ProductSettings.h"
#include "session/BlockedCompanyException.h"
#include "session/SessionController.h"

#include <algorithm>

CompanySelectionScreen::CompanySelectionScreen(QObject *parent)
    : ScreenBase(parent)
{
    connect(&session(), &SessionController::stateChanged, this, &CompanySelectionScreen::tilesChanged);
}

QVariantList CompanySelectionScreen::tiles() const
{
    QVariantList out;
    const auto &companies = session().state().companies;
    if (!companies)
        return out;
    for (const CompanyOption &company : *companies) {
        CompanyTile tile;
        tile.id = company.id;
        tile.name = company.name;
        tile.webAddress = product::webAddress(company.subdomain);
        tile.logoUrl = company.logoUrlText();
        tile.active = company.isActive();
        // While company "b" is being selected, tile "b" gets selecting, every other tile gets
        // faded, and no tile is tappable.
        tile.selecting = selecting() && company.id == m_selectingId;
        tile.faded = selecting() && !tile.selecting;
        tile.tappable = tile.active && !selecting();
        out.append(QVariant::fromValue(tile));
    }
    return out;
}

bool CompanySelectionScreen::hasActiveCompany() const
{
    const auto &companies = session().state().companies;
    if (!companies)
        return false;
    // A missing list counts as no active company.
    return std::any_of(companies->cbegin(), companies->cend(), [](const CompanyOption &c) { return c.isActive(); });
}

QString CompanySelectionScreen::blockedMessage(const QString &code)
{
    if (code == QLatin1String("BLOCKED_PAYMENT"))
        return QStringLiteral("Acceso bloqueado: pago pendiente.");
    if (code == QLatin1String("MAINTENANCE"))
        return QStringLiteral("Acceso bloqueado: mantenimiento en curso. Intenta más tarde.");
    // Any unrecognised code still gets a generic blocked message rather than the code itself.
    if (code == QLatin1String("SUSPENDED"))
        return QStringLiteral("Acceso bloqueado: cuenta suspendida.");
    return QStringLiteral("Acceso bloqueado.");
}

void CompanySelectionScreen::select(const QString &companyId)
{
    if (selecting())
        return;
    const auto &companies = session().state().companies;
    if (!companies)
        return;
    const auto it = std::find_if(companies->cbegin(), companies->cend(),
                                 [&](const CompanyOption &c) { return c.id == companyId; });
    // An unknown id or an inactive company is dropped silently, which matches the tiles' tappable
    // flag.
    if (it == companies->cend() || !it->isActive())
        return;
    selectTask(companyId);
}

void CompanySelectionScreen::back()
{
    session().requestLogout();
}

void CompanySelectionScreen::setSelectingId(const QString &id)
{
    if (m_selectingId == id)
        return;
    m_selectingId = id;
    Q_EMIT tilesChanged();
}

QCoro::Task<> CompanySelectionScreen::selectTask(QString companyId)
{
    auto alive = guard();
    setSelectingId(companyId);
    // Clears the previous failure before the new attempt.
    clearError();
    QString failure;
    try {
        co_await session().selectTenant(companyId);
        // Signed in: the gate replaces this page; the tile keeps its spinner
        // until then.
        co_return;
    } catch (const BlockedCompanyException &e) {
        // Caught before std::exception so a blocked company gets blockedMessage's wording; other
        // errors use the generic user text.
        failure = blockedMessage(e.message());
    } catch (const std::exception &e) {
        failure = errorTextForUser(e);
    } catch (...) {
        failure = QStringLiteral("Error desconocido");
    }
    if (!alive)
        co_return;
    // Clearing the id makes every active tile tappable again before the error appears.
    setSelectingId(QString());
    setError(failure);
}
