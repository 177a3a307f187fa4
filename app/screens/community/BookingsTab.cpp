/*
 * Shows every booking of a building and sends approval or rejection for each one. m_updatingIds
 * marks the bookings with a status request in flight. approve and reject ignore those ids, and
 * statusTask adds the id before the PATCH and removes it afterwards whatever the outcome.
 */
#include "screens/community/BookingsTab.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "session/ApiClient.h"

#include <QDebug>

BookingsTab::BookingsTab(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList BookingsTab::bookingsVariant() const
{
    return toVariantList(m_bookings);
}

void BookingsTab::load()
{
    loadTask();
}

QCoro::Task<> BookingsTab::loadTask()
{
    return loadGet(
        QStringLiteral("/buildings/%1/bookings").arg(m_buildingId), {},
        [this](QJsonValue json) {
            m_bookings = json::decodeList<Booking>(json::array(json, "bookings"));
            Q_EMIT bookingsChanged();
        },
        LoadError);
}

void BookingsTab::approve(const QString &bookingId)
{
    if (!m_updatingIds.contains(bookingId))
        statusTask(bookingId, QStringLiteral("APPROVED"));
}

void BookingsTab::reject(const QString &bookingId)
{
    if (!m_updatingIds.contains(bookingId))
        statusTask(bookingId, QStringLiteral("REJECTED"));
}

QCoro::Task<> BookingsTab::statusTask(QString bookingId, QString status)
{
    auto alive = guard();
    m_updatingIds.append(bookingId);
    Q_EMIT updatingChanged();
    const QString path = QStringLiteral("/buildings/%1/bookings/%2/status").arg(m_buildingId, bookingId);
    const QJsonObject body{{QStringLiteral("status"), status}};
    // Set only when the PATCH returns, and it chooses between a reload and an error message below.
    bool changed = false;
    try {
        co_await api().patch(path, body, this);
        changed = true;
    } catch (const std::exception &e) {
        if (alive)
            qDebug().noquote() << QStringLiteral("BookingsTab: PATCH ") + path + QStringLiteral(" failed: ") + errorText(e);
    }
    if (!alive)
        co_return;
    // removeAll drops the id on success and failure alike, so the booking can be acted on again
    // either way.
    m_updatingIds.removeAll(bookingId);
    Q_EMIT updatingChanged();
    if (changed)
        load();
    else
        Q_EMIT message(UpdateError);
}
