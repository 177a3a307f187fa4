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
    const int serial = ++m_loadSerial;
    auto alive = beginLoad();
    try {
        const QJsonValue json = co_await api().get(QStringLiteral("/me/claims"), {}, this);
        if (!alive || serial != m_loadSerial)
            co_return;
        m_claims = json::decodeList<ResidentClaim>(json::array(json, "claims"));
        Q_EMIT claimsChanged();
    } catch (const std::exception &e) {
        if (!alive || serial != m_loadSerial)
            co_return;
        qDebug().noquote() << QStringLiteral("ResidentReclamosScreen.load failed: ") + errorText(e);
        setError(LoadError);
    }
    endLoad();
}

void ResidentReclamosScreen::create()
{
    SheetRequest *sheet = context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("CreateClaimSheetView")));
    connect(sheet, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}

void ResidentReclamosScreen::open(int index)
{
    if (index < 0 || index >= m_claims.size())
        return;
    context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("ResidentClaimSheetView")),
                                    {{QStringLiteral("claim"), QVariant::fromValue(m_claims.at(index))}});
}
