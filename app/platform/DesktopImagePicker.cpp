#include "platform/DesktopImagePicker.h"

#include "platform/CameraCaptureDialog.h"
#include "platform/ImageEncoding.h"

#include <QCoroSignal>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>

QCoro::Task<std::optional<PickedImage>> DesktopImagePicker::pickImage(ImageSource source, int quality)
{
    if (source == ImageSource::Camera && !CameraCaptureDialog::preferredCamera().isNull())
        co_return co_await capture(quality);
    co_return co_await pickFile(quality);
}

QCoro::Task<std::optional<PickedImage>> DesktopImagePicker::pickFile(int quality)
{
    QPointer<QFileDialog> dialog = new QFileDialog(nullptr, QStringLiteral("Elegir imagen"),
                                                   QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilter(QStringLiteral("Imágenes (*.png *.jpg *.jpeg *.webp *.heic *.bmp *.gif)"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    const QStringList files = dialog ? dialog->selectedFiles() : QStringList();
    if (dialog)
        dialog->deleteLater();
    if (result != QDialog::Accepted || files.isEmpty())
        co_return std::nullopt;
    co_return imageencoding::encodeFile(files.constFirst(), quality);
}

QCoro::Task<std::optional<PickedImage>> DesktopImagePicker::capture(int quality)
{
    QPointer<CameraCaptureDialog> dialog = new CameraCaptureDialog(CameraCaptureDialog::preferredCamera());
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    const QImage image = dialog ? dialog->capturedImage() : QImage();
    if (dialog)
        dialog->deleteLater();
    if (result != QDialog::Accepted || image.isNull())
        co_return std::nullopt;
    co_return imageencoding::encode(image, QStringLiteral("foto.jpg"), quality);
}
