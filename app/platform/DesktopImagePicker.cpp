#include "platform/DesktopImagePicker.h"

#include "platform/CameraCaptureDialog.h"
#include "platform/FileDialog.h"
#include "platform/ImageEncoding.h"

#include <QCoroSignal>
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
    const QString title = QStringLiteral("Elegir imagen");
    const QString startDir = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString filter = QStringLiteral("Imágenes (*.png *.jpg *.jpeg *.webp *.heic *.bmp *.gif)");
    const std::optional<QString> path = co_await chooseExistingFile(title, startDir, filter);
    if (!path)
        co_return std::nullopt;
    co_return imageencoding::encodeFile(*path, quality);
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
