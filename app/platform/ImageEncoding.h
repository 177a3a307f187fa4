#pragma once
#include "platform/ImagePicker.h"

#include <QImage>

namespace imageencoding {

// Re-encodes an image at the given quality: JPEG, or PNG when it has
// transparency. The file name keeps its base and takes the new extension.
// Throws std::runtime_error when the image cannot be encoded.
PickedImage encode(const QImage &image, const QString &fileName, int quality);

// Reads an image file and re-encodes it as above. Throws when the file is
// not a readable image.
PickedImage encodeFile(const QString &path, int quality);

} // namespace imageencoding
