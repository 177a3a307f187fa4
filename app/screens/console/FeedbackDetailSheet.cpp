/*
 * Shows one feedback item and PATCHes its status. statusChips() builds one map per known status,
 * marked selected against m_item, and setStatus() starts saveTask() unless a save is running.
 * Success emits finished(true); failure emits message(StatusError) and turns loading off.
 */
#include "screens/console/FeedbackDetailSheet.h"

#include "core/ErrorText.h"
#include "session/ApiClient.h"

#include <QDebug>

FeedbackDetailSheet::FeedbackDetailSheet(QObject *parent)
    : ScreenBase(parent)
{
}

void FeedbackDetailSheet::setItem(const FeedbackItem &item)
{
    m_item = item;
    Q_EMIT itemChanged();
}

QVariantList FeedbackDetailSheet::statusChips() const
{
    QVariantList out;
    // Selection compares against m_item.status, so an item whose status is not in the table shows
    // no chip selected.
    for (const QString &code : FeedbackItem::statuses())
        out.append(QVariantMap{{QStringLiteral("code"), code},
                               {QStringLiteral("label"), FeedbackItem::statusLabelOf(code)},
                               {QStringLiteral("selected"), code == m_item.status}});
    return out;
}

void FeedbackDetailSheet::setStatus(const QString &status)
{
    // Repeated taps while a save runs are ignored.
    if (loading())
        return;
    saveTask(status);
}

QCoro::Task<> FeedbackDetailSheet::saveTask(QString status)
{
    // Loading is toggled directly here, and a failure is reported through the message signal
    // instead of setError.
    auto alive = guard();
    setLoading(true);
    try {
        const QString path = QStringLiteral("/superadmin/feedback/%1/status").arg(m_item.id);
        const QJsonValue body = QJsonObject{{QStringLiteral("status"), status}};
        co_await api().patch(path, body, this);
        if (!alive)
            co_return;
        setLoading(false);
        Q_EMIT finished(true);
        co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("FeedbackDetailSheet.setStatus failed: ") + errorText(e);
        Q_EMIT message(StatusError);
    }
    setLoading(false);
}
