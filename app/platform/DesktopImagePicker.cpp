/*
 * Picks an image from a capture or from a file dialog, then re-encodes it at the given quality.
 * The capture is used only when the camera source is asked for and the devices plugin reports a
 * camera.
 */
#include "platform/DesktopImagePicker.h"

#include "platform/DeviceBackend.h"
#include "platform/DeviceLoader.h"
#include "platform/FileDialog.h"
#include "platform/ImageEncoding.h"

#include <QStandardPaths>

QCoro::Task<std::optional<PickedImage>> DesktopImagePicker::pickImage(ImageSource source, int quality)
{
    // The plugin is loaded only for a camera request. A gallery request, a missing plugin and a
    // machine without a camera all fall back to the file dialog.
    DeviceBackend *devices = source == ImageSource::Camera ? DeviceLoader::backend() : nullptr;
    if (devices && devices->hasCamera())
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
    const QImage image = co_await DeviceLoader::backend()->capturePhoto();
    // A null image means the capture produced nothing, and it is reported as nullopt, just like a
    // cancelled dialog.
    if (image.isNull())
        co_return std::nullopt;
    co_return imageencoding::encode(image, QStringLiteral("foto.jpg"), quality);
}
