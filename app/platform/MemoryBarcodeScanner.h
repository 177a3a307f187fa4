#pragma once
#include "platform/BarcodeScanner.h"

// A scanner for tests: a camera when `camera` is set, codes handed in with
// detect(), and a torch that follows setTorch.
class MemoryBarcodeScanner final : public BarcodeScanner
{
    Q_OBJECT

public:
    bool camera = false;
    bool active = false;
    bool torch = false;
    int starts = 0;

    bool hasCamera() const override { return camera; }
    void start(QObject *) override
    {
        active = camera;
        ++starts;
    }
    void stop() override
    {
        active = false;
        if (torch) {
            torch = false;
            Q_EMIT torchChanged();
        }
    }
    bool isActive() const override { return active; }
    bool torchOn() const override { return torch; }
    void setTorch(bool on) override
    {
        if (!active || on == torch)
            return;
        torch = on;
        Q_EMIT torchChanged();
    }

    // One frame's codes, as the camera would report them.
    void detect(const QStringList &texts) { Q_EMIT detected(texts); }
};
