#pragma once
#include <QCamera>
#include <QCameraDevice>
#include <QDialog>
#include <QImage>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QVideoSink>

class QLabel;
class QPushButton;

// A small modal window with the camera's live preview and "Tomar foto" /
// "Cancelar". Accepted with the captured image in capturedImage().
class CameraCaptureDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit CameraCaptureDialog(const QCameraDevice &device, QWidget *parent = nullptr);

    QImage capturedImage() const { return m_image; }

    // The rear camera when there is one, else the default camera; a null
    // device when the machine has none.
    static QCameraDevice preferredCamera();

private:
    void showFrame(const QVideoFrame &frame);
    void fail(const QString &text);

    QCamera m_camera;
    QMediaCaptureSession m_session;
    QImageCapture m_capture;
    QVideoSink m_sink;
    QLabel *m_preview = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_take = nullptr;
    QImage m_image;
};
