#include "screens/community/ResidentAgendaScreen.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "models/community/AgendaDay.h"
#include "session/ApiClient.h"

#include <QDebug>

ResidentAgendaScreen::ResidentAgendaScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList ResidentAgendaScreen::days() const
{
    return toVariantList(AgendaDay::group(m_occurrences));
}

void ResidentAgendaScreen::load()
{
    loadTask();
}

QCoro::Task<> ResidentAgendaScreen::loadTask()
{
    const int serial = ++m_loadSerial;
    auto alive = beginLoad();
    try {
        const QJsonValue json = co_await api().get(QStringLiteral("/me/agenda"), {}, this);
        if (!alive || serial != m_loadSerial)
            co_return;
        m_occurrences = json::decodeList<Occurrence>(json::array(json, "agenda"));
        Q_EMIT agendaChanged();
    } catch (const std::exception &e) {
        if (!alive || serial != m_loadSerial)
            co_return;
        qDebug().noquote() << QStringLiteral("ResidentAgendaScreen.load failed: ") + errorText(e);
        setError(LoadError);
    }
    endLoad();
}
