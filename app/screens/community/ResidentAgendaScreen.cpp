/*
 * Fetches /me/agenda into a list of occurrences and serves it to QML grouped by day. Each
 * successful load replaces the list and emits agendaChanged.
 */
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
    // The list is regrouped on every read, so the days always match the current list.
    return toVariantList(AgendaDay::group(m_occurrences));
}

void ResidentAgendaScreen::load()
{
    loadTask();
}

QCoro::Task<> ResidentAgendaScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/me/agenda"), {},
        [this](QJsonValue json) {
            m_occurrences = json::decodeList<Occurrence>(json::array(json, "agenda"));
            Q_EMIT agendaChanged();
        },
        LoadError);
}
