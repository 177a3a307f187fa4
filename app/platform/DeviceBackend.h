#pragma once
#include "platform/CameraReader.h"
#include "platform/Printer.h"

#include <QCoroTask>
#include <QImage>
#include <QString>
#include <QtPlugin>

#include <memory>

// The facilities that need Qt Multimedia, ZXing or Qt Print Support: the
// camera and its barcode reader, the photo capture window and the print
// dialog. They live in the plugin kavelo-devices (app/devices/), which is
// loaded the first time one of them is used (DeviceLoader.h), so that those
// libraries and theirs stay out of the App's start.
class DeviceBackend
{
public:
    virtual ~DeviceBackend() = default;

    virtual std::unique_ptr<CameraReader> cameraReader(CameraReader::Listener listener) = 0;
    // Whether a camera can take a photo.
    virtual bool hasCamera() const = 0;
    // The capture window on the rear (or default) camera; a null image when
    // it was cancelled.
    virtual QCoro::Task<QImage> capturePhoto() = 0;
    // The print dialog for a document named `jobName`; returns when it
    // closes (printed, saved or cancelled).
    virtual QCoro::Task<> printPdf(QString jobName, Printer::Layout onLayout) = 0;
};

#define KaveloDeviceBackend_iid "pe.kavelo.DeviceBackend/1.0"
Q_DECLARE_INTERFACE(DeviceBackend, KaveloDeviceBackend_iid)
