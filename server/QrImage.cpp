/*
 * Renders text as a QR code inside a PNG data URL, building the PNG by hand with zlib. ZXing
 * produces the module matrix, and each dark module is painted as an 8×8 black square on a white
 * greyscale canvas. The canvas has a 4-module white margin on every side. The pixels are written
 * as a minimal PNG (signature, IHDR, one compressed IDAT, IEND) and base64-encoded. tokenPayload
 * builds the compact JSON text that visit and vehicle codes carry.
 */
#include "QrImage.h"

#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace kavelo::server::qr {

namespace {

constexpr int kModulePixels = 8;
constexpr int kQuietModules = 4;

// PNG stores every integer with the most significant byte first.
void putBigEndian(std::string &out, std::uint32_t value)
{
    out.push_back(char(value >> 24));
    out.push_back(char(value >> 16));
    out.push_back(char(value >> 8));
    out.push_back(char(value));
}

// Chunk layout: a 4-byte length of the data alone, a 4-byte type, the data, then a CRC-32 over
// type plus data (the length is excluded). `type` must point to at least four characters.
void putChunk(std::string &png, const char *type, const std::string &data)
{
    putBigEndian(png, std::uint32_t(data.size()));
    const std::string typed = std::string(type, 4) + data;
    png += typed;
    putBigEndian(png, std::uint32_t(crc32(0, reinterpret_cast<const Bytef *>(typed.data()), uInt(typed.size()))));
}

// An 8-bit greyscale PNG of the rows (each `width` bytes, 0 black, 255 white).
std::string encodePng(const std::vector<std::uint8_t> &pixels, int width, int height)
{
    std::string raw;
    // Each row is preceded by one filter-type byte, so raw holds height × (width + 1) bytes.
    raw.reserve(std::size_t(height) * (width + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0'); // filter: none
        raw.append(reinterpret_cast<const char *>(pixels.data()) + std::size_t(y) * width, std::size_t(width));
    }
    // compressBound gives the worst-case output size; compress2 writes the actual size back into
    // packedSize, which then trims the buffer. Its zlib stream is the format IDAT data must hold.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize, reinterpret_cast<const Bytef *>(raw.data()),
                  uLong(raw.size()), Z_BEST_COMPRESSION)
        != Z_OK)
        throw std::runtime_error("QR image compression failed");
    packed.resize(packedSize);

    std::string header;
    putBigEndian(header, std::uint32_t(width));
    putBigEndian(header, std::uint32_t(height));
    header += std::string("\x08\x00\x00\x00\x00", 5); // 8 bits, greyscale, deflate, no filter, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", {});
    return png;
}

std::string base64(const std::string &bytes)
{
    // EVP_EncodeBlock writes 4 characters per 3 input bytes, rounded up, plus a terminating NUL.
    // For 5 bytes the buffer is 8 + 1 characters; resizing to the returned count drops the NUL.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char *>(out.data()),
                                  reinterpret_cast<const unsigned char *>(bytes.data()), int(bytes.size()));
    out.resize(std::size_t(n));
    return out;
}

} // namespace

std::string pngDataUrl(const std::string &text)
{
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    // With no margin from ZXing the matrix holds only modules, and the quiet zone is drawn here
    // from kQuietModules instead.
    writer.setMargin(0);
    const ZXing::BitMatrix matrix = writer.encode(text, 1, 1); // the smallest size: one pixel per module
    const int modules = matrix.width();
    // A 21-module matrix gives (21 + 2×4) × 8 = 232 pixels per side.
    const int side = (modules + 2 * kQuietModules) * kModulePixels;
    // The canvas starts white, so the margin and light modules need no painting.
    std::vector<std::uint8_t> pixels(std::size_t(side) * side, 255);
    for (int my = 0; my < modules; ++my) {
        for (int mx = 0; mx < modules; ++mx) {
            if (!matrix.get(mx, my))
                continue;
            const int x0 = (mx + kQuietModules) * kModulePixels;
            const int y0 = (my + kQuietModules) * kModulePixels;
            for (int y = y0; y < y0 + kModulePixels; ++y)
                std::fill_n(pixels.begin() + std::ptrdiff_t(y) * side + x0, kModulePixels, std::uint8_t(0));
        }
    }
    return "data:image/png;base64," + base64(encodePng(pixels, side, side));
}

std::string tokenPayload(const std::string &token)
{
    return nlohmann::json{{"token", token}}.dump();
}

} // namespace kavelo::server::qr
