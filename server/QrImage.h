#pragma once
// QR codes as the App receives them: a PNG image in a data URL.
#include <string>

namespace kavelo::server::qr {

// "data:image/png;base64,..." of a QR code holding `text` (UTF-8), black on
// white with a quiet zone. Throws std::runtime_error when the text does not
// fit in a QR code.
std::string pngDataUrl(const std::string &text);

// {"token": token} as compact JSON: what the QR images of visits and
// vehicles hold.
std::string tokenPayload(const std::string &token);

} // namespace kavelo::server::qr
