/*
 * Provides the App's device services: barcode scanning through MultimediaCameraReader, a one-shot
 * photo through CameraCaptureDialog, and printing through printWithDialog.
 */
#include "devices/DevicesPlugin.h"

#include "devices/CameraCaptureDialog.h"
#include "devices/MultimediaCameraReader.h"
#include "devices/PrintDialog.h"

#include <QCoroSignal>
#include <QPointer>

std::unique_ptr<CameraReader> DevicesPlugin::cameraReader(CameraReader::Listener listener)
{
    return std::make_unique<MultimediaCameraReader>(std::move(listener));
}

bool DevicesPlugin::hasCamera() const
{
    // Reports a camera whenever preferredCamera() finds any device.
    return !CameraCaptureDialog::preferredCamera().isNull();
}

QCoro::Task<QImage> DevicesPlugin::capturePhoto()
{
    // Awaited without WA_DeleteOnClose, then deleted: a dialog deleted on
    // close would never let this coroutine resume.
    QPointer<CameraCaptureDialog> dialog = new CameraCaptureDialog(CameraCaptureDialog::preferredCamera());
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    // The dialog may have been deleted while awaited; in that case, or on cancel, the result is a
    // null image.
    const QImage image = dialog && result == QDialog::Accepted ? dialog->capturedImage() : QImage();
    if (dialog)
        dialog->deleteLater();
    co_return image;
}

QCoro::Task<> DevicesPlugin::printPdf(QString jobName, Printer::Layout onLayout)
{
    co_await printWithDialog(std::move(jobName), std::move(onLayout));
}
