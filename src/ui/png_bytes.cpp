#include "ui/png_bytes.h"

#include <zlib.h>

#include <cstdint>
#include <string_view>

namespace {

void appendBigEndian(std::string& out, uint32_t value) {
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16);
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value);
}

// A chunk: its data's length, its type, its data, and the CRC of type and data.
void appendChunk(std::string& out, std::string_view type, std::string_view data) {
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out += type;
    out += data;
    const auto* checked = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    appendBigEndian(out, static_cast<uint32_t>(
                             crc32(0, checked, static_cast<uInt>(type.size() + data.size()))));
}

}  // namespace

std::optional<std::string> pngBytes(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const bool grey = pixels.allGray();
    const int width = pixels.width();
    const int height = pixels.height();
    const size_t rowBytes = 1 + static_cast<size_t>(width) * (grey ? 1 : 3);

    // The rows go to zlib one at a time, each made from the image's own row: no copy of the
    // whole image, whose fresh pages cost more to touch than the compression.
    z_stream zlib{};
    if (deflateInit(&zlib, Z_BEST_SPEED) != Z_OK) return std::nullopt;
    std::string packed(deflateBound(&zlib, static_cast<uLong>(rowBytes * height)), '\0');
    zlib.next_out = reinterpret_cast<Bytef*>(packed.data());
    zlib.avail_out = static_cast<uInt>(packed.size());
    std::string row(rowBytes, '\0');  // starts with its filter byte, 0: no filter
    bool failed = false;
    for (int y = 0; y < height && !failed; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        char* to = row.data() + 1;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = from[x];
            if (grey) {
                *to++ = static_cast<char>(qBlue(pixel));
            } else {
                *to++ = static_cast<char>(qRed(pixel));
                *to++ = static_cast<char>(qGreen(pixel));
                *to++ = static_cast<char>(qBlue(pixel));
            }
        }
        zlib.next_in = reinterpret_cast<Bytef*>(row.data());
        zlib.avail_in = static_cast<uInt>(rowBytes);
        failed = deflate(&zlib, y + 1 == height ? Z_FINISH : Z_NO_FLUSH) == Z_STREAM_ERROR;
    }
    const bool finished = !failed && zlib.avail_in == 0 && zlib.avail_out > 0;
    packed.resize(zlib.total_out);
    deflateEnd(&zlib);
    if (!finished) return std::nullopt;

    std::string header;
    appendBigEndian(header, static_cast<uint32_t>(width));
    appendBigEndian(header, static_cast<uint32_t>(height));
    header += '\x08';                  // 8 bits a sample
    header += grey ? '\x00' : '\x02';  // colour type: grey, or RGB
    header += std::string(3, '\0');    // deflate, the one filter method, no interlacing

    std::string png("\x89PNG\r\n\x1A\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}
