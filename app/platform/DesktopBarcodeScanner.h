#pragma once
#include "platform/BarcodeScanner.h"

#include <memory>

class CameraReader;

// The default camera through the devices plugin's reader (Qt Multimedia
// frames decoded with ZXing), loaded when the scanner is first used.
// Without the plugin there is no camera.
class DesktopBarcodeScanner final : public BarcodeScanner
{
    Q_OBJECT

public:
    explicit DesktopBarcodeScanner(QObject *parent = nullptr);
    ~DesktopBarcodeScanner() override;

    bool hasCamera() const override;
    void start(QObject *preview) override;
    void stop() override;
    bool isActive() const override;
    bool torchOn() const override;
    void setTorch(bool on) override;

private:
    CameraReader *reader() const;

    mutable std::unique_ptr<CameraReader> m_reader;
};
