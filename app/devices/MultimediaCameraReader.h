#pragma once
#include "platform/CameraReader.h"

#include <QPointer>
#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoFrame;
class QVideoSink;

// The default camera through Qt Multimedia; frames are decoded with ZXing on
// a worker thread, one frame at a time (frames arriving meanwhile are
// skipped), and the codes reported back on the GUI thread.
class MultimediaCameraReader final : public QObject, public CameraReader
{
    Q_OBJECT

public:
    explicit MultimediaCameraReader(Listener listener);
    ~MultimediaCameraReader() override;

    bool hasCamera() const override;
    void start(QObject *preview) override;
    void stop() override;
    bool isActive() const override;
    bool torchOn() const override;
    void setTorch(bool on) override;

    // One camera frame: decoded unless a decode is still running.
    void processFrame(const QVideoFrame &frame);

private:
    Listener m_listener;
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QVideoSink> m_ownSink;
    QPointer<QVideoSink> m_sink;
    bool m_decoding = false;
};
