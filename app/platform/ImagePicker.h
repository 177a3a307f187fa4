#pragma once
#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <optional>

// Where a picked image comes from.
enum class ImageSource { Gallery, Camera };

// An image the user picked: its encoded bytes, file name and MIME type.
struct PickedImage
{
    QByteArray data;
    QString fileName;
    QString mimeType;
};

// The device's image picker. Failures throw std::exception-derived errors.
class ImagePicker
{
public:
    virtual ~ImagePicker() = default;
    // Lets the user pick or take one image (the rear camera for Camera); the
    // result is re-encoded at `quality` (0-100). nullopt when the user cancels.
    virtual QCoro::Task<std::optional<PickedImage>> pickImage(ImageSource source, int quality) = 0;
};
