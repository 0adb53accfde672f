/*
 * Builds a complete PNG in memory and gives it its final name on disk only once all bytes are
 * written. WritePng checks its arguments, puts a filter byte before each row, wraps the rows in a
 * zlib stream and frames header, data and end as chunks with their own checksums.
 */
#include "platform/headless/PngFile.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <system_error>

namespace platform::headless {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Holds the CRC-32 remainder of each byte value, so Crc32 can take a byte in one step instead of
// eight. The table is built on the first call and kept.
const std::array<std::uint32_t, 256>& CrcTable() {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// Starting at `from` lets PutChunk checksum just the tail of the output buffer.
std::uint32_t Crc32(const Bytes& data, std::size_t from) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < data.size(); ++i) c = CrcTable()[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Reducing after each byte keeps both sums below 65521, so each fits in 16 bits. The single byte 1
// gives a = 2 and b = 2, so the result is 0x00020002.
std::uint32_t Adler32(const Bytes& data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// The highest byte goes first, as PNG and the zlib checksum require: 258 becomes 0, 0, 1, 2.
void PutBig32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the body alone, while the CRC covers type and body but not the length. `type`
// must have four characters; the body may be empty, as for IEND.
void PutChunk(Bytes& out, const char* type, const Bytes& body) {
    PutBig32(out, static_cast<std::uint32_t>(body.size()));
    std::size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutBig32(out, Crc32(out, typeStart));
}

// The zlib stream of `raw` in stored blocks of at most 65535 bytes.
Bytes StoredZlib(const Bytes& raw) {
    Bytes out{0x78, 0x01};
    std::size_t offset = 0;
    // The body runs at least once, so empty input still gets a final block. 70000 bytes give a
    // block of 65535 marked 0 and one of 4465 marked 1.
    do {
        std::size_t length = std::min<std::size_t>(65535, raw.size() - offset);
        bool last = offset + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(length & 0xFF));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        // A stored block repeats its length with the bits inverted, low byte first: 4465 is
        // 0x1171, written as 71 11 8E EE.
        out.push_back(static_cast<std::uint8_t>(~length & 0xFF));
        out.push_back(static_cast<std::uint8_t>((~length >> 8) & 0xFF));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                   raw.begin() + static_cast<std::ptrdiff_t>(offset + length));
        offset += length;
    } while (offset < raw.size());
    PutBig32(out, Adler32(raw));
    return out;
}

std::uint8_t ColourType(int channels) {
    switch (channels) {
        case 1:
            return 0;
        case 3:
            return 2;
        case 4:
            return 6;
        default:
            // Not a PNG colour type; WritePng refuses the image when it sees this value.
            return 0xFF;
    }
}

}  // namespace

bool WritePng(const std::filesystem::path& path, int width, int height, int channels, const Bytes& pixels) {
    std::uint8_t colourType = ColourType(channels);
    std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    // The size must match exactly: 2 by 2 pixels with 3 channels need 12 bytes. The sign checks
    // come first, so rowBytes is not relied on for a negative width.
    if (width <= 0 || height <= 0 || colourType == 0xFF || pixels.size() != rowBytes * height) return false;

    Bytes raw;  // each row starts with its filter type, 0 (none)
    raw.reserve((rowBytes + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        auto row = pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * y);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }

    Bytes header;
    PutBig32(header, static_cast<std::uint32_t>(width));
    PutBig32(header, static_cast<std::uint32_t>(height));
    // Eight bits a channel and the colour type, then compression, filter and interlace methods,
    // all 0.
    header.insert(header.end(), {8, colourType, 0, 0, 0});

    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", StoredZlib(raw));
    PutChunk(file, "IEND", {});

    std::filesystem::path partial = path;
    partial += ".partial";
    bool written = false;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        // Flushing brings out late write errors, and the end of this scope closes the stream
        // before the rename.
        written = static_cast<bool>(out.flush());
    }
    std::error_code error;
    if (written) {
        std::filesystem::rename(partial, path, error);
        if (!error) return true;
    }
    // Reached when the write or the rename failed; the error of the removal itself is ignored.
    std::filesystem::remove(partial, error);
    return false;
}

}  // namespace platform::headless
