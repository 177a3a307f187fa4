/*
 * Puts the devices plugin's camera reader behind the BarcodeScanner interface. The reader is
 * created on first use and its callbacks are relayed as this object's signals. Only hasCamera and
 * start create the reader. stop, isActive, torchOn and setTorch use it only if it already exists,
 * and otherwise do nothing or return false.
 */
#include "platform/DesktopBarcodeScanner.h"

#include "platform/DeviceBackend.h"
#include "platform/DeviceLoader.h"

#include <QPointer>

DesktopBarcodeScanner::DesktopBarcodeScanner(QObject *parent)
    : BarcodeScanner(parent)
{
}

DesktopBarcodeScanner::~DesktopBarcodeScanner() = default;

CameraReader *DesktopBarcodeScanner::reader() const
{
    if (m_reader)
        return m_reader.get();
    DeviceBackend *devices = DeviceLoader::backend();
    // When the plugin is unavailable, nothing is cached, so the next call asks the loader again.
    if (!devices)
        return nullptr;
    auto *self = const_cast<DesktopBarcodeScanner *>(this);
    // The callbacks hold a QPointer rather than this, so a callback that arrives after the scanner
    // is destroyed emits nothing.
    const QPointer<DesktopBarcodeScanner> guard(self);
    CameraReader::Listener listener;
    listener.detected = [guard](const QStringList &texts) {
        if (guard)
            Q_EMIT guard->detected(texts);
    };
    listener.torchChanged = [guard] {
        if (guard)
            Q_EMIT guard->torchChanged();
    };
    m_reader = devices->cameraReader(std::move(listener));
    return m_reader.get();
}

bool DesktopBarcodeScanner::hasCamera() const
{
    CameraReader *camera = reader();
    return camera && camera->hasCamera();
}

void DesktopBarcodeScanner::start(QObject *preview)
{
    if (CameraReader *camera = reader())
        camera->start(preview);
}

void DesktopBarcodeScanner::stop()
{
    if (m_reader)
        m_reader->stop();
}

bool DesktopBarcodeScanner::isActive() const
{
    return m_reader && m_reader->isActive();
}

bool DesktopBarcodeScanner::torchOn() const
{
    return m_reader && m_reader->torchOn();
}

void DesktopBarcodeScanner::setTorch(bool on)
{
    if (m_reader)
        m_reader->setTorch(on);
}
