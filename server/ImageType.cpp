/*
 * Matches the upload's first bytes against fixed PNG, JPEG and WebP signatures, in that order, and
 * returns the first match's content type and extension.
 */
#include "ImageType.h"

namespace kavelo::server {

std::optional<ImageType> detectImageType(const std::string &bytes)
{
    static const std::string png("\x89PNG\r\n\x1a\n", 8);
    // Each test needs strictly more bytes than its signature, so an input holding only the
    // signature matches nothing.
    if (bytes.size() > png.size() && bytes.compare(0, png.size(), png) == 0)
        return ImageType{"image/png", "png"};
    if (bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF
        && static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF)
        return ImageType{"image/jpeg", "jpg"};
    if (bytes.size() > 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WEBP") == 0)
        return ImageType{"image/webp", "webp"};
    return std::nullopt;
}

} // namespace kavelo::server
