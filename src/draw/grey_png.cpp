#include "draw/grey_png.h"

#include <zlib.h>

#include <array>
#include <new>
#include <string_view>

namespace {

void putBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// Appends a chunk: its length, type, data and the CRC of type and data.
void putChunk(std::vector<uint8_t>& out, std::string_view type, const uint8_t* data,
              std::size_t size)
{
    putBigEndian(out, static_cast<uint32_t>(size));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    putBigEndian(out, static_cast<uint32_t>(crc));
}

void putChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data)
{
    putChunk(out, type, data.data(), data.size());
}

// Feeds size bytes to the compressor (flush as deflate takes it), appending
// what comes out to out.
void compress(z_stream& stream, const uint8_t* bytes, std::size_t size, int flush,
              std::vector<uint8_t>& out)
{
    std::array<uint8_t, 1 << 16> chunk;
    // zlib takes its input as non-const bytes but does not write them.
    stream.next_in = const_cast<uint8_t*>(bytes);
    stream.avail_in = static_cast<uInt>(size);
    do {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        deflate(&stream, flush);
        out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
    } while (stream.avail_out == 0);
}

// The rows, each after its filter byte 0 (none), as one zlib stream. The
// output grows as it comes, not to the bound of the raw rows, which would be
// as large as the image.
std::vector<uint8_t> deflatedRows(const uint8_t* pixels, int width, int height,
                                  std::ptrdiff_t stride)
{
    z_stream stream {};
    // With these settings zlib fails to start only for want of memory.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    std::vector<uint8_t> out;
    const uint8_t filterNone = 0;
    for (int y = 0; y < height; ++y) {
        compress(stream, &filterNone, 1, Z_NO_FLUSH, out);
        compress(stream, pixels + y * stride, static_cast<std::size_t>(width),
                 y + 1 == height ? Z_FINISH : Z_NO_FLUSH, out);
    }
    deflateEnd(&stream);
    return out;
}

} // namespace

std::vector<uint8_t> greyPng(const uint8_t* pixels, int width, int height, std::ptrdiff_t stride,
                             int dotsPerMetre)
{
    if (width <= 0 || height <= 0)
        return {};
    constexpr std::array<uint8_t, 8> signature {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> png(signature.begin(), signature.end());

    std::vector<uint8_t> header;
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header, static_cast<uint32_t>(height));
    // 8 bits, grey, deflate, adaptive filtering (each row names its filter),
    // not interlaced.
    header.insert(header.end(), {8, 0, 0, 0, 0});
    putChunk(png, "IHDR", header);

    std::vector<uint8_t> resolution;
    putBigEndian(resolution, static_cast<uint32_t>(dotsPerMetre));
    putBigEndian(resolution, static_cast<uint32_t>(dotsPerMetre));
    resolution.push_back(1); // the unit is the metre
    putChunk(png, "pHYs", resolution);

    putChunk(png, "IDAT", deflatedRows(pixels, width, height, stride));
    putChunk(png, "IEND", nullptr, 0);
    return png;
}
