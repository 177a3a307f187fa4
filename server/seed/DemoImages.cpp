/*
 * Draws grey placeholder PNG images from a label and stores them in the uploads table.
 * storeDemoImage hashes the label with crypto::sha256Hex and uses the hash as a bit source. The
 * bits draw either a QR-like grid or a paper slip, which encodePng wraps into PNG chunks with
 * uncompressed deflate blocks. The file name is taken from the hash, so a label always yields the
 * same image and name.
 */
#include "DemoImages.h"

#include "Clock.h"
#include "Crypto.h"
#include "Database.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kavelo::server::seed {

namespace {

// Standard CRC-32 as PNG chunks require; the lookup table is built on the first call and kept in a
// function-local static.
std::uint32_t crc32(const std::string &bytes)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes)
        c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void putBigEndian(std::string &out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char((v >> shift) & 0xFF));
}

// The length written first counts only data, while the CRC covers the four type bytes plus data.
void chunk(std::string &png, const char *type, const std::string &data)
{
    putBigEndian(png, std::uint32_t(data.size()));
    std::string body(type, 4);
    body += data;
    png += body;
    putBigEndian(png, crc32(body));
}

// An 8-bit grey PNG of the pixels (rows of `width` bytes), with the image
// data in stored (uncompressed) deflate blocks.
std::string encodePng(int width, int height, const std::vector<std::uint8_t> &pixels)
{
    // Each row is prefixed by its filter byte, so raw holds height × (width + 1) bytes, e.g. 200 ×
    // 201 = 40200 for a QR image.
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0'); // no filter
        raw.append(reinterpret_cast<const char *>(pixels.data()) + std::size_t(y) * width, std::size_t(width));
    }
    std::string z = "\x78\x01";
    // Adler-32 of the raw bytes, which the zlib stream ends with.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // Stored blocks hold at most 65535 bytes: a 360 × 320 receipt has 320 × 361 = 115520 raw
    // bytes, split into 65535 and 49985. pos == 0 forces one final block even for empty input.
    for (std::size_t pos = 0; pos < raw.size() || pos == 0; pos += 65535) {
        const std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + len >= raw.size();
        z.push_back(last ? '\x01' : '\x00');
        z.push_back(char(len & 0xFF));
        z.push_back(char(len >> 8));
        z.push_back(char(~len & 0xFF));
        z.push_back(char((~len >> 8) & 0xFF));
        z.append(raw, pos, len);
        if (last)
            break;
    }
    putBigEndian(z, (b << 16) | a);

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    putBigEndian(header, std::uint32_t(width));
    putBigEndian(header, std::uint32_t(height));
    header += std::string("\x08\x00\x00\x00\x00", 5); // 8-bit grey
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    return png;
}

// A pseudo-random bit per cell, stable for a label.
struct Bits {
    std::string hash;
    // Bit i comes from character i / 8 of the hash, wrapping around its length, and from bit i % 8
    // of that character.
    bool at(int i) const
    {
        const unsigned char c = static_cast<unsigned char>(hash[std::size_t(i / 8) % hash.size()]);
        return ((c >> (i % 8)) & 1) != 0;
    }
};

std::vector<std::uint8_t> qr(const Bits &bits, int size)
{
    constexpr int modules = 25;
    // 200 / 25 gives 8 pixels per module; dark modules are painted 20 on a white (255) field.
    const int scale = size / modules;
    std::vector<std::uint8_t> px(std::size_t(size) * size, 255);
    // Returns -1 outside the 7 × 7 square at (ox, oy). Inside it returns 1 for the outer ring and
    // the 3 × 3 core, and 0 for the gap between them.
    auto finder = [](int x, int y, int ox, int oy) {
        const int dx = x - ox, dy = y - oy;
        if (dx < 0 || dy < 0 || dx > 6 || dy > 6)
            return -1;
        const bool ring = dx == 0 || dy == 0 || dx == 6 || dy == 6;
        const bool core = dx >= 2 && dx <= 4 && dy >= 2 && dy <= 4;
        return ring || core ? 1 : 0;
    };
    for (int my = 0; my < modules; ++my) {
        for (int mx = 0; mx < modules; ++mx) {
            int f = finder(mx, my, 0, 0);
            if (f < 0)
                f = finder(mx, my, modules - 7, 0);
            if (f < 0)
                f = finder(mx, my, 0, modules - 7);
            // Modules in the three corner squares follow the pattern; every other module takes the
            // label's bit at its grid index.
            const bool dark = f >= 0 ? f == 1 : bits.at(my * modules + mx);
            if (!dark)
                continue;
            for (int y = 0; y < scale; ++y)
                for (int x = 0; x < scale; ++x)
                    px[std::size_t(my * scale + y) * size + std::size_t(mx * scale + x)] = 20;
        }
    }
    return px;
}

// A slip of paper: grey background, white sheet, lines of "text".
std::vector<std::uint8_t> slip(const Bits &bits, int width, int height, bool dial)
{
    // Grey 200 background with a 250 sheet inset 20 pixels top and bottom and 30 at the sides.
    std::vector<std::uint8_t> px(std::size_t(width) * height, 200);
    for (int y = 20; y < height - 20; ++y)
        for (int x = 30; x < width - 30; ++x)
            px[std::size_t(y) * width + x] = 250;
    // Meter slips draw six boxes, shaded by bits 0 to 5, and skip the text lines.
    if (dial) {
        // A row of counter digits.
        for (int d = 0; d < 6; ++d)
            for (int y = height / 2 - 30; y < height / 2 + 30; ++y)
                for (int x = 50 + d * 50; x < 90 + d * 50; ++x)
                    px[std::size_t(y) * width + x] = bits.at(d) ? 40 : 90;
        return px;
    }
    for (int line = 0; line < 10; ++line) {
        const int y0 = 40 + line * 26;
        // Lengths range from 140 to 240 pixels (80, plus 120 or 60, plus 40 or 0); the first line
        // is darker than the rest.
        const int len = 80 + (bits.at(line) ? 120 : 60) + (bits.at(line + 10) ? 40 : 0);
        for (int y = y0; y < y0 + 8; ++y)
            for (int x = 50; x < 50 + len && x < width - 50; ++x)
                px[std::size_t(y) * width + x] = line == 0 ? 30 : 110;
    }
    return px;
}

} // namespace

std::string storeDemoImage(Database &db, const std::string &folder, const std::string &label, DemoImage kind)
{
    const Bits bits{crypto::sha256Hex(label)};
    std::string png;
    switch (kind) {
    case DemoImage::Qr:
        png = encodePng(200, 200, qr(bits, 200));
        break;
    case DemoImage::Receipt:
        png = encodePng(360, 320, slip(bits, 360, 320, false));
        break;
    case DemoImage::Meter:
        png = encodePng(400, 240, slip(bits, 400, 240, true));
        break;
    }
    // Same label, same name: INSERT OR REPLACE then overwrites the earlier upload instead of
    // adding a row.
    const std::string name = bits.hash.substr(0, 32) + ".png";
    db.exec("INSERT OR REPLACE INTO uploads (name, folder, content_type, data, owner_id, created_at)"
            " VALUES (?, ?, 'image/png', ?, NULL, ?)",
            {name, folder, Blob{png}, clock::nowIso()});
    return "/uploads/" + folder + "/" + name;
}

} // namespace kavelo::server::seed
