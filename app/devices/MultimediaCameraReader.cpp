/*
 * Streams the default camera into a video sink and turns its frames into barcode texts for a
 * listener. start() rebuilds the camera, session and sink (the caller's QVideoSink or an own one),
 * and stop() tears them down. Each frame goes to processFrame(), which hands at most one image at
 * a time to a pool thread and reports non-empty results back on the reader's own thread.
 */
#include "devices/MultimediaCameraReader.h"

#include "devices/BarcodeDecoder.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QThreadPool>
#include <QVideoFrame>
#include <QVideoSink>

MultimediaCameraReader::MultimediaCameraReader(Listener listener)
    : m_listener(std::move(listener))
{
}

MultimediaCameraReader::~MultimediaCameraReader()
{
    // The listener is cleared first, so the torchChanged call inside stop() does not reach it
    // during destruction.
    m_listener = {};
    stop();
}

bool MultimediaCameraReader::hasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void MultimediaCameraReader::start(QObject *previewObject)
{
    // Every start begins from a clean state, so calling start twice leaves a single camera.
    stop();
    if (!hasCamera())
        return;
    QVideoSink *preview = qobject_cast<QVideoSink *>(previewObject);
    m_camera = std::make_unique<QCamera>(QMediaDevices::defaultVideoInput());
    m_session = std::make_unique<QMediaCaptureSession>();
    m_session->setCamera(m_camera.get());
    if (!preview) {
        // When no QVideoSink is given, an own sink still delivers frames for decoding.
        m_ownSink = std::make_unique<QVideoSink>();
        preview = m_ownSink.get();
    }
    m_sink = preview;
    m_session->setVideoSink(preview);
    connect(preview, &QVideoSink::videoFrameChanged, this, &MultimediaCameraReader::processFrame);
    connect(m_camera.get(), &QCamera::torchModeChanged, this, [this] {
        if (m_listener.torchChanged)
            m_listener.torchChanged();
    });
    // Camera errors are not reported: the page keeps showing what it has.
    m_camera->start();
}

void MultimediaCameraReader::stop()
{
    if (m_sink)
        disconnect(m_sink, nullptr, this, nullptr);
    m_sink.clear();
    if (m_camera)
        m_camera->stop();
    // The session is released first, before the camera and sink it was set to use.
    m_session.reset();
    m_camera.reset();
    m_ownSink.reset();
    if (m_listener.torchChanged)
        m_listener.torchChanged();
}

bool MultimediaCameraReader::isActive() const
{
    return m_camera && m_camera->isActive();
}

bool MultimediaCameraReader::torchOn() const
{
    return m_camera && m_camera->torchMode() == QCamera::TorchOn;
}

void MultimediaCameraReader::setTorch(bool on)
{
    if (m_camera && m_camera->isTorchModeSupported(QCamera::TorchOn))
        m_camera->setTorchMode(on ? QCamera::TorchOn : QCamera::TorchOff);
}

void MultimediaCameraReader::processFrame(const QVideoFrame &frame)
{
    if (m_decoding || !frame.isValid())
        return;
    const QImage image = frame.toImage();
    if (image.isNull())
        return;
    // Set before the pool job starts and cleared only on the reader's thread, so frames arriving
    // in between are dropped.
    m_decoding = true;
    QPointer<MultimediaCameraReader> self(this);
    QThreadPool::globalInstance()->start([self, image] {
        const QStringList texts = decodeBarcodes(image);
        if (!self)
            return;
        // Queued back to the reader's thread. self is checked again there, because the reader may
        // be gone by the time it runs.
        QMetaObject::invokeMethod(self.data(), [self, texts] {
            if (!self)
                return;
            self->m_decoding = false;
            if (!texts.isEmpty() && self->m_listener.detected)
                self->m_listener.detected(texts);
        }, Qt::QueuedConnection);
    });
}
