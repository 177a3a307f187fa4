/*
 * Backs the administrators' alert list for one building. It loads the building's alerts, counts
 * them per alert type for the summary, opens the send sheet and deletes alerts. A sent alert or a
 * deletion attempt ends in a fresh load, so the list and the counts come from the server again.
 * Results reach the page through the message signal.
 */
#include "screens/communications/AdminAlertasScreen.h"

#include "core/VariantList.h"
#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"

#include <QDebug>

AdminAlertasScreen::AdminAlertasScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList AdminAlertasScreen::alertsVariant() const
{
    return toVariantList(m_alerts);
}

int AdminAlertasScreen::countOf(const QString &type) const
{
    return int(std::count_if(m_alerts.begin(), m_alerts.end(), [&](const Alert &a) { return a.type == type; }));
}

QVariantList AdminAlertasScreen::typeCounts() const
{
    QVariantList out;
    // There is one entry per type in Alert::types(), including types with zero alerts, and each
    // count rescans the whole list.
    for (const QString &type : Alert::types()) {
        out.append(QVariantMap{{QStringLiteral("type"), type},
                               {QStringLiteral("label"), Alert::labelOf(type)},
                               {QStringLiteral("icon"), Alert::iconOf(type)},
                               {QStringLiteral("count"), countOf(type)}});
    }
    return out;
}

QString AdminAlertasScreen::sentMessage(int notifiedCount)
{
    return QStringLiteral("Alerta enviada a %1 residente(s)").arg(notifiedCount);
}

void AdminAlertasScreen::load()
{
    loadTask();
}

QCoro::Task<> AdminAlertasScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/buildings/%1/alerts").arg(m_buildingId), {},
        [this](QJsonValue json) {
            // Replaces the whole list, so every type count is recomputed from it on the next read.
            m_alerts = json::decodeList<Alert>(json);
            Q_EMIT alertsChanged();
        },
        LoadError);
}

void AdminAlertasScreen::send()
{
    SheetRequest *sheet = context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("SendAlertSheetView")),
                                                          {{QStringLiteral("buildingId"), m_buildingId}});
    // On success the sheet's result is read as the number of notified residents; for example, 12
    // gives "Alerta enviada a 12 residente(s)".
    connect(sheet, &SheetRequest::finished, this, [this, sheet](bool success) {
        if (success)
            alertSent(sheet->result().toInt());
    });
}

void AdminAlertasScreen::alertSent(int notifiedCount)
{
    load();
    Q_EMIT message(sentMessage(notifiedCount));
}

void AdminAlertasScreen::remove(const QString &alertId)
{
    removeTask(alertId);
}

QCoro::Task<> AdminAlertasScreen::removeTask(QString alertId)
{
    auto alive = guard();
    try {
        co_await api().del(QStringLiteral("/buildings/%1/alerts/%2").arg(m_buildingId, alertId), this);
        if (!alive)
            co_return;
    } catch (const std::exception &e) {
        // After the await, the screen is touched only while alive holds.
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminAlertasScreen.remove failed: ") + errorText(e);
        Q_EMIT message(DeleteError);
    }
    // Runs after a failed deletion too, so the list reflects what the server still has.
    load();
}
