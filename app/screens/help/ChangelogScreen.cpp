#include "screens/help/ChangelogScreen.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "session/ApiClient.h"

#include <QDebug>

ChangelogScreen::ChangelogScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList ChangelogScreen::releaseList() const
{
    return toVariantList(m_releases);
}

void ChangelogScreen::load()
{
    loadTask();
}

QCoro::Task<> ChangelogScreen::loadTask()
{
    const int serial = ++m_loadSerial;
    auto alive = beginLoad();
    try {
        const QJsonValue json = co_await api().get(QStringLiteral("/changelog"), {}, this);
        if (!alive || serial != m_loadSerial)
            co_return;
        m_releases = json::decodeList<ChangelogRelease>(json);
        Q_EMIT releasesChanged();
    } catch (const std::exception &e) {
        if (!alive || serial != m_loadSerial)
            co_return;
        qDebug().noquote() << QStringLiteral("ChangelogScreen.load failed: ") + errorText(e);
        setError(LoadError);
    }
    endLoad();
}
