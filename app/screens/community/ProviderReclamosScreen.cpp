/*
 * load GETs "/me/provider/claims", decodes its "claims" array into m_claims, notifies and sends
 * the figures to the home-screen widget. open finds a claim by id and shows ProviderClaimSheetView
 * for it, and a successful close reloads the list, which republishes the widget figures.
 */
#include "screens/community/ProviderReclamosScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/Navigator.h"
#include "services/WidgetService.h"
#include "session/ApiClient.h"
#include "session/SessionController.h"

#include <QDebug>

#include <algorithm>

ProviderReclamosScreen::ProviderReclamosScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList ProviderReclamosScreen::claimsVariant() const
{
    return toVariantList(m_claims);
}

qint64 ProviderReclamosScreen::countOf(const QString &status) const
{
    // Exact string match over every claim, e.g. two OPEN and one RESOLVED give countOf("OPEN") =
    // 2.
    return std::count_if(m_claims.begin(), m_claims.end(), [&](const Claim &c) { return c.status == status; });
}

void ProviderReclamosScreen::load()
{
    loadTask();
}

QCoro::Task<> ProviderReclamosScreen::loadTask()
{
    // LoadError is the message passed for a failed request; the callback replaces the whole list.
    return loadGet(
        QStringLiteral("/me/provider/claims"), {},
        [this](QJsonValue json) {
            m_claims = json::decodeList<Claim>(json::array(json, "claims"));
            Q_EMIT claimsChanged();
            publishToWidget();
        },
        LoadError);
}

void ProviderReclamosScreen::publishToWidget() const
{
    const SessionState &state = session().state();
    // With no user in the session the widget gets an empty name.
    const QString firstName = state.user ? state.user->name : QString();
    std::optional<QString> firstTitle;
    // The first claim in backend order supplies the title; an empty list sends none.
    if (!m_claims.isEmpty())
        firstTitle = m_claims.first().title;
    // Not awaited: the widget service reports its own failures.
    context().widgets().updateProvider(countOf(QStringLiteral("IN_PROGRESS")), firstTitle, firstName,
                                       countOf(QStringLiteral("OPEN")));
}

void ProviderReclamosScreen::open(const QString &claimId)
{
    // An unknown id opens nothing.
    for (const Claim &c : m_claims) {
        if (c.id != claimId)
            continue;
        SheetRequest *sheet = context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("ProviderClaimSheetView")),
                                                              {{QStringLiteral("claim"), QVariant::fromValue(c)}});
        // The connection's context is this screen, and a cancelled or failed sheet leaves the list
        // as it is.
        connect(sheet, &SheetRequest::finished, this, [this](bool success) {
            if (success)
                load();
        });
        return;
    }
}

void ProviderReclamosScreen::logout()
{
    session().requestLogout();
}
