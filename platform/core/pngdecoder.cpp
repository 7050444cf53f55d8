// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/pngdecoder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#ifdef WHIRLAN_FAST_PNG
#include <libdeflate.h>
#endif

namespace whirlan::platform {

namespace {

// Decodes PNGs of 8 and 16 bits a sample by inflating all their image data at once, then
// unfiltering row after row in place and writing each into a QImage. kindOf decides what is
// handled, and the format, the pixel size and the row writer all follow from its answer, so a new
// kind has to be added to each of them. decodePng answers NotHandled where another reader should
// try and Corrupt where the data are damaged, and sets the picture only on success. Built without
// WHIRLAN_FAST_PNG, it answers NotHandled to everything.
enum class Kind { None, Grey8, Grey16, Palette8, Rgb8, Rgba8, GreyAlpha8, Rgb16, Rgba16, GreyAlpha16 };

// The kinds decoded here, and the format Qt's reader gives each of them.
Kind kindOf(const PictureLayout& layout)
{
    if (layout.format != PictureLayout::Format::Png || !layout.size.isValid())
        return Kind::None;
    const bool eight = layout.bitDepth == 8;
    const bool sixteen = layout.bitDepth == 16;
    switch (layout.colourType) {
    case 0:
        // A tRNS chunk for grey or RGB names one colour as transparent, which the row writers do
        // not look for. For a palette it gives alpha values, which go into the colour table
        // instead.
        if (layout.transparency)
            return Kind::None;
        return eight ? Kind::Grey8 : sixteen ? Kind::Grey16 : Kind::None;
    case 2:
        if (layout.transparency)
            return Kind::None;
        return eight ? Kind::Rgb8 : sixteen ? Kind::Rgb16 : Kind::None;
    case 3:
        // Whole entries of three bytes, 1 to 256 of them, so the table is never empty and index 0
        // can always stand in for an index past its end.
        if (!eight || layout.palette.length == 0 || layout.palette.length % 3 != 0 ||
            layout.palette.length > 3 * 256)
            return Kind::None;
        return Kind::Palette8;
    case 4:
        return eight ? Kind::GreyAlpha8 : sixteen ? Kind::GreyAlpha16 : Kind::None;
    case 6:
        return eight ? Kind::Rgba8 : sixteen ? Kind::Rgba16 : Kind::None;
    default:
        return Kind::None;
    }
}

// Grey with alpha shares the format of RGBA at the same depth; writeRow copies the grey into all
// three colours.
QImage::Format formatOf(Kind kind)
{
    switch (kind) {
    case Kind::Grey8:
        return QImage::Format_Grayscale8;
    case Kind::Grey16:
        return QImage::Format_Grayscale16;
    case Kind::Palette8:
        return QImage::Format_Indexed8;
    case Kind::Rgb8:
        return QImage::Format_RGB32;
    case Kind::Rgba8:
    case Kind::GreyAlpha8:
        return QImage::Format_ARGB32;
    case Kind::Rgb16:
        return QImage::Format_RGBX64;
    case Kind::Rgba16:
    case Kind::GreyAlpha16:
        return QImage::Format_RGBA64;
    case Kind::None:
        break;
    }
    return QImage::Format_Invalid;
}

// The default stands for the 32-bit formats only. Any other format added to formatOf needs its own
// case, as the row size and the place of each pass's first column are worked out from this.
int bytesPerPixelOf(QImage::Format format)
{
    switch (format) {
    case QImage::Format_Grayscale8:
    case QImage::Format_Indexed8:
        return 1;
    case QImage::Format_Grayscale16:
        return 2;
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
        return 8;
    default:
        return 4;
    }
}

}  // namespace

// Judges by the layout alone. decodePng can still answer NotHandled for such a file, for instance
// when memory runs out, so a caller needs another reader to fall back on.
bool fastPngDecodes(const PictureLayout& layout)
{
#ifdef WHIRLAN_FAST_PNG
    return kindOf(layout) != Kind::None;
#else
    (void)layout;
    return false;
#endif
}

std::int64_t fastPngPictureBytes(const PictureLayout& layout)
{
    const Kind kind = kindOf(layout);
    if (kind == Kind::None)
        return 0;
    // Qt's rows are padded to four bytes.
    const std::int64_t row =
        (std::int64_t(layout.size.width()) * bytesPerPixelOf(formatOf(kind)) + 3) / 4 * 4;
    // Ten 8-bit grey pixels take 12 bytes a row. decodePng divides this product by the height to
    // get the row size back, which leaves no remainder.
    return row * layout.size.height();
}

#ifndef WHIRLAN_FAST_PNG

bool fastPngDecoderBuilt()
{
    return false;
}

PngDecoding decodePng(const QByteArray&, const PictureLayout&, QImage&, PngBuffers*, const SampledLines*)
{
    return PngDecoding::NotHandled;
}

#else

bool fastPngDecoderBuilt()
{
    return true;
}

namespace {

std::uint16_t sample16(const unsigned char* p)
{
    // PNG stores samples high byte first; the value comes out in the machine's own order, as Qt's
    // 16-bit formats hold it.
    return std::uint16_t((p[0] << 8) | p[1]);
}

// Writes count pixels of one unfiltered row, each step pixels after the one
// before in the picture's row.
void writeRow(Kind kind, const unsigned char* from, int count, uchar* to, int step, int tableSize)
{
    // The caller has already moved the target to the pass's first column. With a step of 8, source
    // pixel 1 lands 8 pixels further on, and the pixels between are left to other passes.
    switch (kind) {
    case Kind::Grey8:
        for (int i = 0; i < count; ++i)
            to[i * step] = from[i];
        break;
    case Kind::Palette8:
        // Qt's reader shows an index past the palette as its first colour.
        for (int i = 0; i < count; ++i)
            to[i * step] = from[i] < tableSize ? from[i] : 0;
        break;
    case Kind::Grey16: {
        // The step counts pixels, not bytes, so the pointer is cast to the pixel's type before it
        // is indexed.
        auto* out = reinterpret_cast<std::uint16_t*>(to);
        for (int i = 0; i < count; ++i)
            out[i * step] = sample16(from + 2 * i);
        break;
    }
    case Kind::Rgb8: {
        auto* out = reinterpret_cast<QRgb*>(to);
        for (int i = 0; i < count; ++i, from += 3)
            out[i * step] = 0xFF000000u | (QRgb(from[0]) << 16) | (QRgb(from[1]) << 8) | from[2];
        break;
    }
    case Kind::Rgba8: {
        auto* out = reinterpret_cast<QRgb*>(to);
        for (int i = 0; i < count; ++i, from += 4)
            out[i * step] = (QRgb(from[3]) << 24) | (QRgb(from[0]) << 16) | (QRgb(from[1]) << 8) | from[2];
        break;
    }
    case Kind::GreyAlpha8: {
        // The multiplication repeats the grey in red, green and blue: 0x80 becomes 0x808080.
        auto* out = reinterpret_cast<QRgb*>(to);
        for (int i = 0; i < count; ++i, from += 2)
            out[i * step] = (QRgb(from[1]) << 24) | (QRgb(from[0]) * 0x010101u);
        break;
    }
    case Kind::Rgb16:
    case Kind::Rgba16:
    case Kind::GreyAlpha16: {
        auto* out = reinterpret_cast<std::uint16_t*>(to);
        for (int i = 0; i < count; ++i) {
            // A pixel is four 16-bit samples here, so the index is multiplied by 4 besides the
            // step.
            std::uint16_t* p = out + 4 * std::size_t(i) * std::size_t(step);
            if (kind == Kind::Rgb16) {
                // RGBX64 has a fourth sample that must be fully opaque, though the file has none.
                p[0] = sample16(from), p[1] = sample16(from + 2), p[2] = sample16(from + 4), p[3] = 0xFFFF;
                from += 6;
            } else if (kind == Kind::Rgba16) {
                p[0] = sample16(from), p[1] = sample16(from + 2), p[2] = sample16(from + 4);
                p[3] = sample16(from + 6);
                from += 8;
            } else {
                p[0] = p[1] = p[2] = sample16(from);
                p[3] = sample16(from + 2);
                from += 4;
            }
        }
        break;
    }
    case Kind::None:
        break;
    }
}

// The listed columns of an 8-bit RGB row.
void writeColumns(const unsigned char* from, const std::vector<int>& wanted, int count, QRgb* to)
{
    // A column keeps its own place in the row, so the picture has its full width and the columns
    // not listed hold whatever the memory held. A number outside the row is passed over.
    for (const int x : wanted) {
        if (x < 0 || x >= count)
            continue;
        const unsigned char* p = from + 3 * std::size_t(x);
        to[x] = 0xFF000000u | (QRgb(p[0]) << 16) | (QRgb(p[1]) << 8) | p[2];
    }
}

// Picks whichever of left (a), above (b) and upper left (c) is nearest to a + b - c. For 10, 20
// and 12 that sum is 18, so b is taken. Ties go to a, then b, an order the PNG standard fixes:
// another would change pixels. The sum can run from -255 to 510, hence ints.
int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

// Undoes a row's filter in place against the row above (null for the first
// row of a pass), for Bpp bytes a pixel (the row a whole number of pixels);
// false for a filter PNG does not have. The pixel to the left is carried in
// locals rather than read back from the row just written, which would make
// every byte wait for the store before it.
template <int Bpp>
bool unfilterPixels(int filter, unsigned char* row, const unsigned char* above, std::size_t length)
{
    // Whatever lies left of the row counts as zero, so the first pixel needs no case of its own.
    unsigned char left[Bpp] = {};
    unsigned char upLeft[Bpp] = {};
    switch (filter) {
    case 0:
        return true;
    case 1:
        // Sums wrap at 256, as the filters are defined: 200 + 100 gives 44.
        for (std::size_t i = 0; i < length; i += Bpp)
            for (int c = 0; c < Bpp; ++c)
                row[i + c] = left[c] = static_cast<unsigned char>(row[i + c] + left[c]);
        return true;
    case 2:
        // With no row above, Up adds zeros, so the row is already right.
        if (above)
            for (std::size_t i = 0; i < length; ++i)
                row[i] = static_cast<unsigned char>(row[i] + above[i]);
        return true;
    case 3:
        for (std::size_t i = 0; i < length; i += Bpp)
            for (int c = 0; c < Bpp; ++c) {
                // The sum of the two neighbours is an int and keeps its ninth bit: 255 and 255
                // average to 255.
                const int up = above ? above[i + c] : 0;
                row[i + c] = left[c] = static_cast<unsigned char>(row[i + c] + ((left[c] + up) >> 1));
            }
        return true;
    case 4:
        if (!above) {
            // Without a row above Paeth takes the left pixel: the Sub filter.
            return unfilterPixels<Bpp>(1, row, above, length);
        }
        for (std::size_t i = 0; i < length; i += Bpp)
            for (int c = 0; c < Bpp; ++c) {
                const unsigned char up = above[i + c];
                // upLeft must still hold the value above the previous pixel here; only afterwards
                // does it take this pixel's, for the next one.
                row[i + c] = static_cast<unsigned char>(row[i + c] + paeth(left[c], up, upLeft[c]));
                left[c] = row[i + c];
                upLeft[c] = up;
            }
        return true;
    default:
        return false;
    }
}

// Turns the pixel size into a template argument, so the inner loops have a fixed length. The sizes
// of the kinds handled are 1, 2, 3, 4, 6 and 8, and the default is the 8 of 16-bit RGBA.
bool unfilter(int filter, unsigned char* row, const unsigned char* above, std::size_t length, int bpp)
{
    switch (bpp) {
    case 1:
        return unfilterPixels<1>(filter, row, above, length);
    case 2:
        return unfilterPixels<2>(filter, row, above, length);
    case 3:
        return unfilterPixels<3>(filter, row, above, length);
    case 4:
        return unfilterPixels<4>(filter, row, above, length);
    case 6:
        return unfilterPixels<6>(filter, row, above, length);
    default:
        return unfilterPixels<8>(filter, row, above, length);
    }
}

std::uint32_t bigEndian32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// A chunk's checksum covers its type and its data.
bool checksumHolds(const unsigned char* file, PictureLayout::Span data)
{
    // The type is the four bytes just before the data, so a span must come from a chunk that lies
    // whole in the file, as readPng records them.
    const unsigned char* type = file + data.offset - 4;
    const std::uint32_t crc = libdeflate_crc32(0, type, std::size_t(data.length) + 4);
    return crc == bigEndian32(file + data.offset + data.length);
}

// Lets a unique_ptr free the decompressor on every way out of decodePng.
struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

// Checks come first, then one inflation into rows, then the passes. With buffers given, the
// picture only views kept.pixels and does not own it, so it must be let go before the same buffers
// are used again; without them it owns its pixels.
PngDecoding decodePng(const QByteArray& file, const PictureLayout& layout, QImage& picture,
                      PngBuffers* buffers, const SampledLines* only)
{
    const Kind kind = kindOf(layout);
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.constData());
    // The compression and filter methods are 0 in every PNG there is.
    if (kind == Kind::None || layout.imageData.empty() || file.size() < 33 || bytes[26] != 0 ||
        bytes[27] != 0)
        return PngDecoding::NotHandled;
    if (!layout.complete)
        return PngDecoding::Corrupt;
    // IHDR's data start at 16, after the 8 bytes of signature, its length and its type, and are 13
    // bytes long. The palette's checksum is looked at only where its colours are used.
    if (!checksumHolds(bytes, {16, 13}) || (kind == Kind::Palette8 && !checksumHolds(bytes, layout.palette)))
        return PngDecoding::Corrupt;
    for (const auto& span : layout.imageData)
        if (!checksumHolds(bytes, span))
            return PngDecoding::Corrupt;

    // Without buffers of the caller's, everything is given back at the end.
    PngBuffers ownBuffers;
    // ownBuffers dies on return, so it may hold the stream and the rows but not the pixels handed
    // out.
    PngBuffers& kept = buffers ? *buffers : ownBuffers;

    // The image data as one stream: in place when it is one chunk.
    const unsigned char* stream = bytes + layout.imageData.front().offset;
    std::size_t streamLength = std::size_t(layout.imageData.front().length);
    if (layout.imageData.size() > 1) {
        // The compressed stream runs on across chunk borders, which may fall anywhere in it, and
        // libdeflate wants its input in one piece.
        streamLength = 0;
        for (const auto& span : layout.imageData)
            streamLength += std::size_t(span.length);
        unsigned char* joined = kept.stream.take(streamLength);
        if (!joined)
            return PngDecoding::NotHandled;
        unsigned char* at = joined;
        for (const auto& span : layout.imageData) {
            std::memcpy(at, bytes + span.offset, std::size_t(span.length));
            at += span.length;
        }
        stream = joined;
    }

    // The layout fixes how long the inflated data must be, which is both the room given to
    // libdeflate and the length checked afterwards.
    const std::int64_t expected = pngInflatedBytes(layout);
    unsigned char* rows = kept.rows.take(std::size_t(expected));
    const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> inflater(
        libdeflate_alloc_decompressor());
    if (!rows || !inflater)
        return PngDecoding::NotHandled;
    std::size_t got = 0;
    const libdeflate_result result =
        libdeflate_zlib_decompress(inflater.get(), stream, streamLength, rows, std::size_t(expected), &got);
    // More data than the rows need is only a warning to libpng: its reader decides.
    if (result == LIBDEFLATE_INSUFFICIENT_SPACE)
        return PngDecoding::NotHandled;
    // Because got is passed, libdeflate calls a shorter output a success too. Without the
    // comparison, the missing rows would be read from whatever the memory held before.
    if (result != LIBDEFLATE_SUCCESS || got != std::size_t(expected))
        return PngDecoding::Corrupt;

    const QImage::Format format = formatOf(kind);
    QImage decoded;
    if (buffers) {
        const std::int64_t pictureBytes = fastPngPictureBytes(layout);
        const qsizetype rowBytes = qsizetype(pictureBytes / layout.size.height());
        uchar* pixels = kept.pixels.take(std::size_t(pictureBytes));
        if (pixels)
            decoded = QImage(pixels, layout.size.width(), layout.size.height(), rowBytes, format);
    } else {
        decoded = QImage(layout.size, format);
    }
    // Also reached when no memory was had for the pixels: the file is then left to the other
    // reader rather than called corrupt.
    if (decoded.isNull())
        return PngDecoding::NotHandled;
    int tableSize = 0;
    if (kind == Kind::Palette8) {
        const unsigned char* entries = bytes + layout.palette.offset;
        tableSize = int(layout.palette.length / 3);
        const unsigned char* alpha = bytes + layout.paletteAlpha.offset;
        // tRNS may list fewer entries than the palette, and the rest are opaque: with 4 colours
        // and 2 alpha values, colours 2 and 3 get 255. Without tRNS the count is 0 and alpha is
        // not read.
        const int alphaCount = int(std::min<std::int64_t>(layout.paletteAlpha.length, tableSize));
        QList<QRgb> table(tableSize);
        for (int i = 0; i < tableSize; ++i)
            table[i] = qRgba(entries[3 * i], entries[3 * i + 1], entries[3 * i + 2],
                             i < alphaCount ? alpha[i] : 255);
        decoded.setColorTable(table);
    }

    static constexpr int kSamplesOf[7] = {1, 0, 3, 1, 2, 0, 4};
    const int bitsPerPixel = kSamplesOf[layout.colourType] * layout.bitDepth;
    // The distance in bytes to the same sample of the pixel on the left, which the filters work
    // with: 3 for 8-bit RGB, 8 for 16-bit RGBA.
    const int bpp = std::max(1, bitsPerPixel / 8);
    const int pixelBytes = bytesPerPixelOf(format);
    const int width = layout.size.width();
    const int height = layout.size.height();
    // One pass for a plain PNG; Adam7's seven: first column and row, steps.
    static constexpr int kWhole[1][4] = {{0, 0, 1, 1}};
    static constexpr int kAdam7[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                         {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    const int passCount = layout.interlaced ? 7 : 1;
    // Only the rows and columns asked for, where the rows are 8-bit RGB and
    // in order; anything else is written whole.
    std::vector<bool> rowWanted;
    // As it stands no row lies below this, so a picture wanted whole has every row unfiltered.
    int lastWanted = height - 1;
    if (only && kind == Kind::Rgb8 && !layout.interlaced) {
        rowWanted.assign(std::size_t(height), false);
        // With no row listed this stays at -1, and each row has only its filter byte checked.
        lastWanted = -1;
        for (const int row : only->rows)
            if (row >= 0 && row < height) {
                rowWanted[std::size_t(row)] = true;
                lastWanted = std::max(lastWanted, row);
            }
    }
    // Runs through the inflated data once, across all passes, moving on by a filter byte and a
    // row's length each time.
    unsigned char* at = rows;
    for (int pass = 0; pass < passCount; ++pass) {
        const int* p = layout.interlaced ? kAdam7[pass] : kWhole[0];
        const int columns = (width - p[0] + p[2] - 1) / p[2];
        const int passRows = (height - p[1] + p[3] - 1) / p[3];
        // An empty pass has no bytes in the data, not even filter bytes, so at stays where it is,
        // just as pngInflatedBytes counts it.
        if (columns <= 0 || passRows <= 0)
            continue;
        const std::size_t length = (std::size_t(columns) * std::size_t(bitsPerPixel) + 7) / 8;
        // Each pass is filtered as a picture of its own, so its first row must not see the last
        // row of the pass before.
        const unsigned char* above = nullptr;
        for (int r = 0; r < passRows; ++r) {
            unsigned char* row = at + 1;
            // Below the last row wanted a row is only checked, not unfiltered.
            if (r > lastWanted) {
                // A filter number above 4 is still refused here, so a file damaged in this way
                // fails whichever rows are asked for.
                if (at[0] > 4)
                    return PngDecoding::Corrupt;
                at += length + 1;
                continue;
            }
            // Rows not wanted are unfiltered too while a wanted one may follow, since each row's
            // filter can build on the one above.
            if (!unfilter(at[0], row, above, length, bpp))
                return PngDecoding::Corrupt;
            uchar* target = decoded.scanLine(p[1] + r * p[3]) + std::size_t(p[0]) * std::size_t(pixelBytes);
            // An empty rowWanted marks a picture written whole; otherwise there is one pass, so r
            // is the picture's own row.
            if (rowWanted.empty())
                writeRow(kind, row, columns, target, p[2], tableSize);
            else if (rowWanted[std::size_t(r)])
                writeColumns(row, only->columns, columns, reinterpret_cast<QRgb*>(target));
            // The row has been unfiltered in place by now, and that is the form the next row's
            // filter needs.
            above = row;
            at += length + 1;
        }
    }
    // Set only here, so every earlier return leaves the caller's picture as it was.
    picture = std::move(decoded);
    return PngDecoding::Decoded;
}

#endif

}  // namespace whirlan::platform
