// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/picturelayout.h"

#include <algorithm>
#include <cstring>

namespace whirlan::platform {

namespace {

// Walks the chunks of a PNG or the segments of a JPEG without decoding a pixel, and notes the
// declared size, the sampling and where the data lie. readPictureLayout picks the walk by the
// file's leading bytes; bytes of neither kind leave the layout at its defaults, with an invalid
// size. Both walks check that a piece lies wholly within the bytes before reading it, and stop at
// the first one that does not, keeping what was found so far with complete still false. The two
// byte counts then work from the layout alone, so a decoding's memory can be reckoned from a
// file's start.
std::uint32_t bigEndian32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

int bigEndian16(const unsigned char* p)
{
    return (p[0] << 8) | p[1];
}

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void readPng(const unsigned char* data, std::int64_t size, PictureLayout& layout)
{
    layout.format = PictureLayout::Format::Png;
    std::int64_t at = 8;
    bool first = true;
    // A chunk without data takes 12 bytes: length, type and checksum. IEND is such a chunk, so
    // exactly 12 bytes left must still be read.
    while (at + 12 <= size) {
        const std::int64_t length = bigEndian32(data + at);
        const unsigned char* type = data + at + 4;
        const std::int64_t start = at + 8;
        // The sum is 64-bit, so a huge length cannot wrap round. The 4 stands for the checksum: a
        // recorded span has its type before it and its checksum after it within the bytes, which
        // checksumHolds in the PNG decoder counts on.
        if (length > 0x7FFFFFFF || start + length + 4 > size)
            return;
        const auto is = [type](const char* name) { return std::memcmp(type, name, 4) == 0; };
        if (first) {
            if (!is("IHDR") || length < 13)
                return;
            const unsigned char* h = data + start;
            const std::uint32_t width = bigEndian32(h);
            const std::uint32_t height = bigEndian32(h + 4);
            // QSize holds ints, so a side of 0 or above 0x7FFFFFFF leaves size invalid while the
            // walk goes on.
            if (width > 0 && height > 0 && width <= 0x7FFFFFFF && height <= 0x7FFFFFFF)
                layout.size = QSize(int(width), int(height));
            layout.bitDepth = h[8];
            layout.colourType = h[9];
            layout.interlaced = h[12] == 1;
            first = false;
        } else if (is("IDAT")) {
            // Image data may be split over several chunks; they are kept in file order, since
            // together they form one stream.
            layout.imageData.push_back({start, length});
        } else if (is("PLTE")) {
            layout.palette = {start, length};
        } else if (is("tRNS")) {
            layout.transparency = true;
            layout.paletteAlpha = {start, length};
        } else if (is("eXIf")) {
            layout.exif = {start, length};
        } else if (is("IEND")) {
            layout.complete = true;
            return;
        }
        at = start + length + 4;
    }
}

bool isStartOfFrame(int marker)
{
    // The three left out lie in the same range but are no frame headers: Huffman tables, a
    // reserved marker and arithmetic coding conditions.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

void readJpeg(const unsigned char* data, std::int64_t size, PictureLayout& layout)
{
    layout.format = PictureLayout::Format::Jpeg;
    std::int64_t at = 2;
    bool scanned = false;
    while (at < size) {
        if (data[at] != 0xFF) {
            // Entropy-coded data: within it a 0xFF is followed by 0 (a
            // stuffed byte) or a restart marker; anything else ends the scan.
            if (!scanned)
                return;
            // Stops at the next 0xFF, which the loop then judges: a stuffed byte or restart marker
            // is stepped over, and another marker is read as a segment.
            const void* next = std::memchr(data + at, 0xFF, std::size_t(size - at));
            if (!next)
                return;
            at = static_cast<const unsigned char*>(next) - data;
            continue;
        }
        if (at + 1 >= size)
            return;
        const int marker = data[at + 1];
        if (marker == 0xFF) {  // fill bytes before a marker
            ++at;
            continue;
        }
        // These markers stand alone; reading the next two bytes as a length would lose the walk's
        // place.
        if (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        if (marker == 0xD9) {
            // An end marker before the first scan means there is no picture data, so the file does
            // not count as complete.
            layout.complete = scanned;
            return;
        }
        if (at + 4 > size)
            return;
        // The length counts its own two bytes but not the marker's, hence the minimum of 2 and the
        // step of 2 + length.
        const std::int64_t length = bigEndian16(data + at + 2);
        if (length < 2 || at + 2 + length > size)
            return;
        const unsigned char* segment = data + at + 4;
        // Once components are recorded a later frame header is ignored. 8 bytes reach just past
        // the component count in segment[5].
        if (isStartOfFrame(marker) && length >= 8 && layout.components.empty()) {
            const int height = bigEndian16(segment + 1);
            const int width = bigEndian16(segment + 3);
            if (width > 0 && height > 0)
                layout.size = QSize(width, height);
            // True for 0xC2, 0xC6, 0xCA and 0xCE, the progressive frames.
            layout.progressive = (marker & 0x03) == 0x02;
            const int count = segment[5];
            // Three bytes a component, bounded by the segment as well as by count: three
            // components need a length of 17.
            for (int c = 0; c < count && 8 + 3 * (c + 1) <= length; ++c) {
                const int factors = segment[6 + 3 * c + 1];
                // One byte holds both factors, so 0x21 is 2 across and 1 down. A 0 is raised to 1
                // because progressiveCoefficientBytes divides by them.
                layout.components.push_back({std::max(1, factors >> 4), std::max(1, factors & 0x0F)});
            }
        }
        if (marker == 0xDA)
            scanned = true;
        at += 2 + length;
    }
}

}  // namespace

PictureLayout readPictureLayout(const QByteArray& bytes)
{
    PictureLayout layout;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const std::int64_t size = bytes.size();
    if (size >= 8 && std::memcmp(data, kPngSignature, 8) == 0)
        readPng(data, size, layout);
    else if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        readJpeg(data, size, layout);
    return layout;
}

std::int64_t progressiveCoefficientBytes(const PictureLayout& layout)
{
    if (!layout.progressive || !layout.size.isValid())
        return 0;
    int widest = 1;
    int tallest = 1;
    for (const auto& c : layout.components) {
        widest = std::max(widest, c.horizontal);
        tallest = std::max(tallest, c.vertical);
    }
    // For 100 pixels with a largest factor of 2, a component of factor 2 has 100 samples, so 13
    // blocks, rounded up to 14; one of factor 1 has 50 samples and 7 blocks.
    const auto blocks = [](std::int64_t side, int factor, int largest) {
        const std::int64_t samples = (side * factor + largest - 1) / largest;
        const std::int64_t count = (samples + 7) / 8;
        return (count + factor - 1) / factor * factor;  // whole units of the component's factor
    };
    std::int64_t total = 0;
    for (const auto& c : layout.components)
        total += blocks(layout.size.width(), c.horizontal, widest) *
                 blocks(layout.size.height(), c.vertical, tallest) * 64 * 2;
    return total;
}

std::int64_t pngInflatedBytes(const PictureLayout& layout)
{
    if (!layout.size.isValid())
        return 0;
    static constexpr int kSamplesOf[7] = {1, 0, 3, 1, 2, 0, 4};
    const int samples = layout.colourType >= 0 && layout.colourType <= 6 ? kSamplesOf[layout.colourType] : 0;
    const std::int64_t bitsPerPixel = std::int64_t(samples) * layout.bitDepth;
    const auto rows = [&](std::int64_t width, std::int64_t height) {
        if (width == 0 || height == 0)
            return std::int64_t(0);
        // Each row starts on a whole byte after its filter byte: 10 pixels of 1 bit take 1 + 2
        // bytes. A pass without columns has no filter bytes either, hence the early 0.
        return height * (1 + (width * bitsPerPixel + 7) / 8);
    };
    const std::int64_t w = layout.size.width();
    const std::int64_t h = layout.size.height();
    if (!layout.interlaced)
        return rows(w, h);
    // The seven passes of Adam7: their first column and row, and their steps.
    static constexpr int kPass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                        {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    // Rounding up counts a partly filled step: at width 5 the second pass, starting at column 4,
    // has one column, and at width 4 it has none.
    std::int64_t total = 0;
    for (const auto& p : kPass)
        total += rows((w - p[0] + p[2] - 1) / p[2], (h - p[1] + p[3] - 1) / p[3]);
    return total;
}

}  // namespace whirlan::platform
