/*
 * Collects an alert's type, title and message and posts them to the building's alerts path. submit
 * rejects a title or message that is blank after trimming. sendTask then holds the loading state
 * for the request. On success it stores the answer's notifiedCount, emits resultChanged and closes
 * with finished(true); on failure it logs, sets SendError and leaves the sheet open.
 */
#include "screens/communications/SendAlertSheet.h"

#include "core/ErrorText.h"
#include "models/communications/Alert.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QJsonObject>

SendAlertSheet::SendAlertSheet(QObject *parent)
    : ScreenBase(parent)
{
}

void SendAlertSheet::setType(const QString &type)
{
    // A type outside Alert::types() is ignored, so m_type always stays one of them.
    if (type == m_type || !Alert::types().contains(type))
        return;
    m_type = type;
    Q_EMIT fieldsChanged();
}

QVariantList SendAlertSheet::typeChoices() const
{
    QVariantList out;
    for (const QString &type : Alert::types())
        out.append(QVariantMap{{QStringLiteral("type"), type}, {QStringLiteral("label"), Alert::labelOf(type)}});
    return out;
}

QJsonObject SendAlertSheet::body(const QString &type, const QString &title, const QString &message)
{
    return {{QStringLiteral("type"), type},
            {QStringLiteral("title"), title.trimmed()},
            {QStringLiteral("message"), message.trimmed()}};
}

int SendAlertSheet::notifiedCountOf(const QJsonValue &answer)
{
    const QJsonValue count = answer.toObject().value(QStringLiteral("notifiedCount"));
    // A missing or non-numeric value gives 0, while {"notifiedCount": 12} gives 12.
    return count.isDouble() ? count.toInt() : 0;
}

void SendAlertSheet::submit()
{
    // A tap while a send is running is dropped, so one alert is not posted twice.
    if (loading())
        return;
    if (m_title.trimmed().isEmpty() || m_message.trimmed().isEmpty()) {
        setError(MissingFieldsError);
        return;
    }
    sendTask();
}

QCoro::Task<> SendAlertSheet::sendTask()
{
    auto alive = beginLoad();
    const QString path = QStringLiteral("/buildings/%1/alerts").arg(m_buildingId);
    const QJsonObject request = body(m_type, m_title, m_message);
    try {
        const QJsonValue answer = co_await api().post(path, request, this);
        if (!alive)
            co_return;
        m_notifiedCount = notifiedCountOf(answer);
        Q_EMIT resultChanged();
        // endLoad runs before finished(true) so the loading flag is cleared when the sheet closes.
        // The co_return below skips the second endLoad.
        endLoad();
        Q_EMIT finished(true);
        co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("SendAlertSheet.submit failed: ") + errorText(e);
        setError(SendError);
    }
    endLoad();
}
