/*
 * Lists the resident's claims from /me/claims and opens sheets over them. create opens the
 * creation sheet and reloads the list when it finishes successfully. open shows one claim's
 * detail, passed to the sheet as its claim property.
 */
#include "screens/community/ResidentReclamosScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"

#include <QDebug>

ResidentReclamosScreen::ResidentReclamosScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList ResidentReclamosScreen::claimsVariant() const
{
    return toVariantList(m_claims);
}

void ResidentReclamosScreen::load()
{
    loadTask();
}

QCoro::Task<> ResidentReclamosScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/me/claims"), {},
        [this](QJsonValue json) {
            m_claims = json::decodeList<ResidentClaim>(json::array(json, "claims"));
            Q_EMIT claimsChanged();
        },
        LoadError);
}

void ResidentReclamosScreen::create()
{
    SheetRequest *sheet = context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("CreateClaimSheetView")));
    // This is connected with this screen as context, so the reload cannot run after the screen is
    // destroyed. A sheet that finishes without success leaves the list as it is.
    connect(sheet, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}

void ResidentReclamosScreen::open(int index)
{
    // Out-of-range indices, such as -1 from QML, are ignored.
    if (index < 0 || index >= m_claims.size())
        return;
    context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("ResidentClaimSheetView")),
                                    {{QStringLiteral("claim"), QVariant::fromValue(m_claims.at(index))}});
}
