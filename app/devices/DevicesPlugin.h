#pragma once
#include "platform/DeviceBackend.h"

#include <QObject>

// The plugin kavelo-devices: Qt Multimedia, ZXing and Qt Print Support, for
// the App to load on first use (platform/DeviceLoader.h).
class DevicesPlugin final : public QObject, public DeviceBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KaveloDeviceBackend_iid)
    Q_INTERFACES(DeviceBackend)

public:
    std::unique_ptr<CameraReader> cameraReader(CameraReader::Listener listener) override;
    bool hasCamera() const override;
    QCoro::Task<QImage> capturePhoto() override;
    QCoro::Task<> printPdf(QString jobName, Printer::Layout onLayout) override;
};
