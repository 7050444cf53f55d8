// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>

// A PNG of any kind written byte by byte, beyond what Qt's writer makes:
// grey with alpha, 16 bits, Adam7 interlacing, every row filter in turn, the
// image data split over two chunks, a header that claims any size.
struct PngKind {
    int width = 1;
    int height = 1;
    int bitDepth = 8;
    int colourType = 2;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    bool interlaced = false;
    QByteArray palette;       // PLTE's data
    QByteArray transparency;  // tRNS's data
};

// The sample of channel c at (x, y), 0 .. 2^bitDepth - 1.
using PngSample = std::function<int(int x, int y, int c)>;

// Table-driven CRC-32 with the low bit first, as PNG chunks need it. The table is built on the
// first call and shared by later ones. The four bytes "IEND" alone give 0xAE426082.
inline std::uint32_t pngCrc(const QByteArray& bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // Eight steps, one per bit of n. For n = 128 seven plain shifts leave 1, and the
            // eighth turns that into 0xEDB88320.
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = table[(c ^ std::uint8_t(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

inline QByteArray pngBigEndian32(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The length counts the data alone, while the checksum covers type and data. An empty chunk thus
// takes 12 bytes. Four bytes are read from type whatever it holds, so it must have at least that
// many.
inline QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    return pngBigEndian32(std::uint32_t(data.size())) + typed + pngBigEndian32(pngCrc(typed));
}

// The colour type is the index itself, so it must lie in 0 .. 6; 1 and 5 are no PNG colour types
// and give 0.
inline int pngChannels(int colourType)
{
    static constexpr int kChannels[7] = {1, 0, 3, 1, 2, 0, 4};
    return kChannels[colourType];
}

// The filtered rows of one picture (or one pass), row r with filter r % 5.
inline QByteArray pngFilteredRows(const PngKind& kind, const PngSample& sample, int x0, int y0, int dx,
                                  int dy)
{
    // Rounds up, so a partly filled step still counts. With x0 = 4 and dx = 8, a width of 5 gives
    // (5 - 4 + 7) / 8 = 1 column and a width of 4 gives none.
    const int columns = (kind.width - x0 + dx - 1) / dx;
    const int rows = (kind.height - y0 + dy - 1) / dy;
    // A pass without pixels adds nothing to the stream, not even filter bytes.
    if (columns <= 0 || rows <= 0)
        return {};
    const int bytesPerSample = kind.bitDepth / 8;
    const int bpp = pngChannels(kind.colourType) * bytesPerSample;
    QByteArray out;
    QByteArray above(columns * bpp, '\0');
    for (int r = 0; r < rows; ++r) {
        QByteArray raw;
        for (int i = 0; i < columns; ++i)
            for (int c = 0; c < pngChannels(kind.colourType); ++c) {
                const int v = sample(x0 + i * dx, y0 + r * dy, c);
                // PNG stores 16-bit samples with the high byte first.
                if (bytesPerSample == 2)
                    raw.append(char(v >> 8));
                raw.append(char(v & 0xFF));
            }
        const int filter = r % 5;
        out.append(char(filter));
        for (int i = 0; i < raw.size(); ++i) {
            // The neighbours are unfiltered bytes, since a decoder has already restored them when
            // it reaches this one. Those outside the picture or pass count as 0.
            const int left = i >= bpp ? std::uint8_t(raw[i - bpp]) : 0;
            const int up = r > 0 ? std::uint8_t(above[i]) : 0;
            const int upLeft = r > 0 && i >= bpp ? std::uint8_t(above[i - bpp]) : 0;
            int predicted = 0;
            if (filter == 1)
                predicted = left;
            else if (filter == 2)
                predicted = up;
            else if (filter == 3)
                predicted = (left + up) / 2;
            else if (filter == 4) {
                // The Paeth predictor; ties go to left, then up, and a decoder must break them
                // alike. Left 10, up 20 and upLeft 15 give p = 15 and distances 5, 5 and 0, so 15
                // is predicted.
                const int p = left + up - upLeft;
                const int pa = std::abs(p - left), pb = std::abs(p - up), pc = std::abs(p - upLeft);
                predicted = (pa <= pb && pa <= pc) ? left : pb <= pc ? up : upLeft;
            }
            // The difference wraps modulo 256: 5 with 10 predicted is stored as 251, and adding 10
            // brings 5 back.
            out.append(char(std::uint8_t(raw[i]) - predicted));
        }
        above = raw;
    }
    return out;
}

// The header of a PNG: signature and IHDR.
inline QByteArray pngHeader(const PngKind& kind)
{
    // Width and height are written as claimed, with no check against any image data.
    QByteArray header =
        pngBigEndian32(std::uint32_t(kind.width)) + pngBigEndian32(std::uint32_t(kind.height));
    header.append(char(kind.bitDepth));
    header.append(char(kind.colourType));
    header.append('\0');
    header.append('\0');
    header.append(char(kind.interlaced ? 1 : 0));
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header);
}

inline QByteArray makePng(const PngKind& kind, const PngSample& sample)
{
    QByteArray rows;
    if (kind.interlaced) {
        // Start column, start row, column step and row step of the Adam7 passes. An 8 x 8 picture
        // gets 1, 1, 2, 4, 8, 16 and 32 pixels from them, 64 in all.
        static constexpr int kPass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                            {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto& p : kPass)
            rows += pngFilteredRows(kind, sample, p[0], p[1], p[2], p[3]);
    } else {
        rows = pngFilteredRows(kind, sample, 0, 0, 1, 1);
    }
    const QByteArray stream = qCompress(rows, 6).mid(4);  // qCompress puts the length before the zlib stream
    QByteArray png = pngHeader(kind);
    if (!kind.palette.isEmpty())
        png += pngChunk("PLTE", kind.palette);
    if (!kind.transparency.isEmpty())
        png += pngChunk("tRNS", kind.transparency);
    // The cut may fall anywhere in the zlib stream, because a decoder joins consecutive IDAT
    // chunks before it inflates them.
    const int half = int(stream.size() / 2);
    png += pngChunk("IDAT", stream.left(half)) + pngChunk("IDAT", stream.mid(half));
    return png + pngChunk("IEND", QByteArray());
}
