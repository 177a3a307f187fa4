/*
 * Holds the inputs of the vehicle QR view (data URL, plate and subtitle, set from QML) and runs
 * its share and print actions on the platform's share sheet and printer. Setting the data URL also
 * decodes it once into m_qrImage, so the view reads a ready image source. share() and print()
 * start coroutines that report failures through message().
 */
#include "screens/access/VehicleQrActions.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/QrDataUrl.h"
#include "services/QrShare.h"

#include <QDebug>

VehicleQrActions::VehicleQrActions(QObject *parent)
    : ScreenBase(parent)
{
}

void VehicleQrActions::setQrDataUrl(const QString &dataUrl)
{
    if (dataUrl == m_qrDataUrl)
        return;
    m_qrDataUrl = dataUrl;
    // A URL that cannot be turned into an image leaves qrImage empty instead of letting the
    // exception escape the QML property setter.
    try {
        m_qrImage = dataUrl.isEmpty() ? QString() : qrImageSource(dataUrl);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("VehicleQrActions: unreadable QR: ") + errorText(e);
        m_qrImage.clear();
    }
    Q_EMIT changed();
}

void VehicleQrActions::share()
{
    shareTask();
}

QCoro::Task<> VehicleQrActions::shareTask()
{
    auto alive = guard();
    try {
        co_await shareVehicleQrDataUrl(*context().platform().shareSheet, m_qrDataUrl, m_plate);
    } catch (const std::exception &e) {
        // If this object is gone after the await, return without logging or emitting anything.
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("VehicleQrActions.share failed: ") + errorText(e);
        Q_EMIT message(ShareError);
    }
}

void VehicleQrActions::print()
{
    printTask();
}

QCoro::Task<> VehicleQrActions::printTask()
{
    auto alive = guard();
    // An empty subtitle is passed as no subtitle at all.
    const std::optional<QString> subtitle = m_subtitle.isEmpty() ? std::nullopt : std::optional<QString>(m_subtitle);
    try {
        co_await printQrDataUrl(*context().platform().printer, m_qrDataUrl, subtitle, plateText());
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("VehicleQrActions.print failed: ") + errorText(e);
        Q_EMIT message(PrintError);
    }
}
