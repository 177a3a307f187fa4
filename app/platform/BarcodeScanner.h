#pragma once
#include <QObject>
#include <QStringList>

// The camera behind the desk's scanner page: live frames, codes found in
// them, and the torch. One scan runs at a time, between start() and stop().
class BarcodeScanner : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether the device has a camera to scan with.
    virtual bool hasCamera() const = 0;
    // Opens the camera; its frames also go to `preview` (a QVideoSink) when
    // one is given.
    virtual void start(QObject *preview) = 0;
    // Releases the camera.
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    // The torch as the camera reports it.
    virtual bool torchOn() const = 0;
    virtual void setTorch(bool on) = 0;

Q_SIGNALS:
    // The raw texts of the codes found in one frame, in the reader's order
    // (a code without text gives an empty string).
    void detected(const QStringList &texts);
    void torchChanged();
};
