#pragma once
#include <QObject>
#include <QStringList>

#include <functional>

// A camera that reads barcodes, from the devices plugin (DeviceBackend.h):
// its frames go to a preview and are decoded one at a time; the listener
// hears of the codes found and of torch changes on the GUI thread.
class CameraReader
{
public:
    struct Listener
    {
        // The raw texts of the codes found in one frame, in the reader's order.
        std::function<void(const QStringList &)> detected;
        std::function<void()> torchChanged;
    };

    virtual ~CameraReader() = default;

    virtual bool hasCamera() const = 0;
    // Opens the camera; its frames also go to `preview` (a QVideoSink) when given.
    virtual void start(QObject *preview) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual bool torchOn() const = 0;
    virtual void setTorch(bool on) = 0;
};
