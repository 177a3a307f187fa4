#pragma once
// Recognises an image by its first bytes, whatever its name or claimed type.
#include <optional>
#include <string>

namespace kavelo::server {

struct ImageType {
    std::string contentType;   // "image/png"
    std::string extension;     // "png"
};

// PNG, JPEG or WebP; nullopt for anything else.
std::optional<ImageType> detectImageType(const std::string &bytes);

} // namespace kavelo::server
