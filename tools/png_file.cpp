/*
 * Turns a pixel buffer into a PNG in memory and writes it out chunk by chunk. The rows, each led
 * by a filter byte, become a zlib stream, and that stream becomes the body of a single IDAT chunk
 * between IHDR and IEND, the order the format demands. Two checksums apply at different levels:
 * Adler-32 covers the rows inside the stream, CRC-32 each chunk around it.
 */
#include "tools/png_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

namespace tools {

namespace {

constexpr std::size_t kStoredBlockMax = 65535;  // the most a stored deflate block holds

// Works a byte at a time through a table built on the first call. Inverting on entry and exit
// means 0 starts a new checksum, and an earlier result passed as crc continues it.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Reducing at each step keeps both sums below 65521, so they cannot overflow and each fits its
// 16-bit half of the result.
std::uint32_t adler32(const std::vector<std::uint8_t>& data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void writeChunk(std::ofstream& out, std::string_view type, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> chunk;
    putBigEndian(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), type.begin(), type.end());
    chunk.insert(chunk.end(), body.begin(), body.end());
    // The checksum covers the type and the body, not the length.
    putBigEndian(chunk, crc32(chunk.data() + 4, chunk.size() - 4, 0));
    out.write(reinterpret_cast<const char*>(chunk.data()),
              static_cast<std::streamsize>(chunk.size()));
}

// A zlib stream of stored blocks holding the data as it is.
std::vector<std::uint8_t> storedZlib(const std::vector<std::uint8_t>& data) {
    // The two header bytes, read as one big-endian number, must divide by 31: 0x7801 is 30721, or
    // 31 * 991.
    std::vector<std::uint8_t> out{0x78, 0x01};
    std::size_t at = 0;
    // The body runs at least once, so empty data still gets the final block a deflate stream
    // needs. 70000 bytes make two blocks: 65535 with flag 0, then 4465 with flag 1.
    do {
        const std::size_t size = std::min(kStoredBlockMax, data.size() - at);
        const bool last = at + size == data.size();
        out.push_back(last ? 1 : 0);
        // Deflate stores the length low byte first, then its complement, unlike the big-endian
        // numbers elsewhere here.
        out.push_back(static_cast<std::uint8_t>(size));
        out.push_back(static_cast<std::uint8_t>(size >> 8));
        out.push_back(static_cast<std::uint8_t>(~size));
        out.push_back(static_cast<std::uint8_t>(~size >> 8));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                   data.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
    } while (at < data.size());
    putBigEndian(out, adler32(data));
    return out;
}

}  // namespace

bool writePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgb) {
    const auto rowBytes = static_cast<std::size_t>(width) * 3;
    if (width <= 0 || height <= 0 || rgb.size() != rowBytes * static_cast<std::size_t>(height)) {
        return false;
    }
    // Every row starts with its filter type, 0: the bytes as they are.
    std::vector<std::uint8_t> rows;
    rows.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);
        const auto row = rgb.begin() + static_cast<std::ptrdiff_t>(rowBytes * y);
        rows.insert(rows.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }

    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    out.write("\x89PNG\r\n\x1a\n", 8);
    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    writeChunk(out, "IHDR", header);
    writeChunk(out, "IDAT", storedZlib(rows));
    writeChunk(out, "IEND", {});
    return static_cast<bool>(out);
}

}  // namespace tools
