#include "ui/render/png_bytes.h"

#include <zlib.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace viv::ui {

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

std::optional<std::string> pngBytes(int width, int height, bool grey, const PngRowSource& rowAt) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const size_t rowBytes = 1 + static_cast<size_t>(width) * (grey ? 1 : 3);

    // The rows go to zlib one at a time and the output comes back in pieces: on a machine
    // where touching fresh memory is dear, a whole image or a worst-case output buffer costs
    // more than the compression.
    z_stream zlib{};
    if (deflateInit(&zlib, Z_BEST_SPEED) != Z_OK) return std::nullopt;
    std::string packed;
    char piece[16384];
    std::vector<QRgb> pixels(static_cast<size_t>(width));
    std::string row(rowBytes, '\0');  // starts with its filter byte, 0: no filter
    bool failed = false;
    for (int y = 0; y < height && !failed; ++y) {
        rowAt(y, pixels.data());
        char* to = row.data() + 1;
        for (const QRgb pixel : pixels) {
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
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        do {
            zlib.next_out = reinterpret_cast<Bytef*>(piece);
            zlib.avail_out = sizeof piece;
            const int result = deflate(&zlib, flush);
            failed = result == Z_STREAM_ERROR;
            packed.append(piece, sizeof piece - zlib.avail_out);
        } while (!failed && zlib.avail_out == 0);
    }
    const bool finished = !failed && zlib.avail_in == 0;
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

}  // namespace viv::ui
