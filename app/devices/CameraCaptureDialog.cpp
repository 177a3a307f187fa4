/*
 * Runs a modal capture window. The constructor wires camera, image capture and video sink into one
 * session, streams frames into a scaled preview label, and enables "Tomar foto" only while the
 * capture reports it is ready. A capture stores the image and accepts the dialog. Camera or
 * capture errors show a message and disable the button. However the dialog closes, the camera is
 * stopped.
 */
#include "devices/CameraCaptureDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMediaDevices>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoFrame>

CameraCaptureDialog::CameraCaptureDialog(const QCameraDevice &device, QWidget *parent)
    : QDialog(parent)
    , m_camera(device)
{
    setWindowTitle(QStringLiteral("Cámara"));
    setModal(true);

    m_preview = new QLabel(this);
    m_preview->setMinimumSize(320, 240);
    m_preview->setAlignment(Qt::AlignCenter);
    m_status = new QLabel(this);
    m_take = new QPushButton(QStringLiteral("Tomar foto"), this);
    auto *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    // Stays off until readyForCaptureChanged turns it on.
    m_take->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(m_take);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    m_session.setCamera(&m_camera);
    m_session.setImageCapture(&m_capture);
    m_session.setVideoSink(&m_sink);

    connect(&m_sink, &QVideoSink::videoFrameChanged, this, &CameraCaptureDialog::showFrame);
    connect(&m_capture, &QImageCapture::readyForCaptureChanged, m_take, &QWidget::setEnabled);
    connect(&m_capture, &QImageCapture::imageCaptured, this, [this](int, const QImage &image) {
        // The image is stored before accept(), so capturedImage() already holds it when finished
        // is emitted.
        m_image = image;
        accept();
    });
    connect(&m_capture, &QImageCapture::errorOccurred, this,
            [this](int, QImageCapture::Error, const QString &text) { fail(text); });
    connect(&m_camera, &QCamera::errorOccurred, this,
            [this](QCamera::Error, const QString &text) { fail(text); });
    connect(m_take, &QPushButton::clicked, &m_capture, [this] { m_capture.capture(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // finished is emitted for accept and reject alike, so the camera stops however the dialog
    // closes.
    connect(this, &QDialog::finished, &m_camera, &QCamera::stop);

    m_camera.start();
}

QCameraDevice CameraCaptureDialog::preferredCamera()
{
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    for (const QCameraDevice &camera : cameras) {
        if (camera.position() == QCameraDevice::BackFace)
            return camera;
    }
    // With no rear camera, an empty device list gives a null device; otherwise the system default
    // camera is used.
    return cameras.isEmpty() ? QCameraDevice() : QMediaDevices::defaultVideoInput();
}

void CameraCaptureDialog::showFrame(const QVideoFrame &frame)
{
    const QImage image = frame.toImage();
    // Frames that fail to convert are skipped, so the last good frame stays on screen.
    if (!image.isNull())
        m_preview->setPixmap(QPixmap::fromImage(image.scaled(m_preview->size(), Qt::KeepAspectRatio)));
}

void CameraCaptureDialog::fail(const QString &text)
{
    m_status->setText(QStringLiteral("No se pudo usar la cámara: ") + text);
    m_take->setEnabled(false);
}
