#include "screens/communications/ResidentNoticiasScreen.h"

#include "core/VariantList.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "session/ApiClient.h"

#include <QDebug>

ResidentNoticiasScreen::ResidentNoticiasScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList ResidentNoticiasScreen::postsVariant() const
{
    return toVariantList(m_posts);
}

void ResidentNoticiasScreen::load()
{
    loadTask();
}

QCoro::Task<> ResidentNoticiasScreen::loadTask()
{
    const int serial = ++m_loadSerial;
    auto alive = beginLoad();
    try {
        const QJsonValue json = co_await api().get(QStringLiteral("/me/news"), {}, this);
        if (!alive || serial != m_loadSerial)
            co_return;
        m_posts = json::decodeList<ResidentPost>(json);
        Q_EMIT postsChanged();
    } catch (const std::exception &e) {
        if (!alive || serial != m_loadSerial)
            co_return;
        qDebug().noquote() << QStringLiteral("ResidentNoticiasScreen.load failed: ") + errorText(e);
        setError(LoadError);
    }
    endLoad();
}
