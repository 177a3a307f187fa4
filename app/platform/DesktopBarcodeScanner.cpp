#include "platform/DesktopBarcodeScanner.h"

#include "platform/BarcodeDecoder.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QThreadPool>
#include <QVideoFrame>
#include <QVideoSink>

DesktopBarcodeScanner::DesktopBarcodeScanner(QObject *parent)
    : BarcodeScanner(parent)
{
}

DesktopBarcodeScanner::~DesktopBarcodeScanner()
{
    stop();
}

bool DesktopBarcodeScanner::hasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void DesktopBarcodeScanner::start(QVideoSink *preview)
{
    stop();
    if (!hasCamera())
        return;
    m_camera = std::make_unique<QCamera>(QMediaDevices::defaultVideoInput());
    m_session = std::make_unique<QMediaCaptureSession>();
    m_session->setCamera(m_camera.get());
    if (!preview) {
        m_ownSink = std::make_unique<QVideoSink>();
        preview = m_ownSink.get();
    }
    m_sink = preview;
    m_session->setVideoSink(preview);
    connect(preview, &QVideoSink::videoFrameChanged, this, &DesktopBarcodeScanner::processFrame);
    connect(m_camera.get(), &QCamera::torchModeChanged, this, &BarcodeScanner::torchChanged);
    // Camera errors are not reported: the page keeps showing what it has.
    m_camera->start();
}

void DesktopBarcodeScanner::stop()
{
    if (m_sink)
        disconnect(m_sink, nullptr, this, nullptr);
    m_sink.clear();
    if (m_camera)
        m_camera->stop();
    m_session.reset();
    m_camera.reset();
    m_ownSink.reset();
    Q_EMIT torchChanged();
}

bool DesktopBarcodeScanner::isActive() const
{
    return m_camera && m_camera->isActive();
}

bool DesktopBarcodeScanner::torchOn() const
{
    return m_camera && m_camera->torchMode() == QCamera::TorchOn;
}

void DesktopBarcodeScanner::setTorch(bool on)
{
    if (m_camera && m_camera->isTorchModeSupported(QCamera::TorchOn))
        m_camera->setTorchMode(on ? QCamera::TorchOn : QCamera::TorchOff);
}

void DesktopBarcodeScanner::processFrame(const QVideoFrame &frame)
{
    if (m_decoding || !frame.isValid())
        return;
    const QImage image = frame.toImage();
    if (image.isNull())
        return;
    m_decoding = true;
    QPointer<DesktopBarcodeScanner> self(this);
    QThreadPool::globalInstance()->start([self, image] {
        const QStringList texts = decodeBarcodes(image);
        if (!self)
            return;
        QMetaObject::invokeMethod(self.data(), [self, texts] {
            if (!self)
                return;
            self->m_decoding = false;
            if (!texts.isEmpty())
                Q_EMIT self->detected(texts);
        }, Qt::QueuedConnection);
    });
}
