// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/trace.h"

#include "platform/core/colour.h"

#include <array>

namespace whirlan::editor {

namespace {

enum class Side { Below, Equal, Above };

Side compare(std::uint8_t average, std::uint8_t threshold)
{
    if (average > threshold)
        return Side::Above;
    if (average < threshold)
        return Side::Below;
    return Side::Equal;
}

// The design's channel split of a read pixel; integer division truncates
// towards zero, so the -1 of a pixel off the picture gives (255, 0, 0).
int redOf(std::int32_t c)
{
    // The low byte is red, so callers must pass the BGR order that PixelReader returns, not a raw
    // QRgb.
    return c & 255;
}
int greenOf(std::int32_t c)
{
    // Dividing, not shifting, is what gives an off-picture pixel no green: -1 / 256 is 0, while -1
    // >> 8 stays -1 and would mask to 255.
    return (c / 256) & 255;
}
int blueOf(std::int32_t c)
{
    // There is no mask here, so the result stays within 0..255 only while nothing is set above the
    // low 24 bits.
    return c / 65536;
}

}  // namespace

std::uint8_t classifyAverage(std::uint8_t red, std::uint8_t green, std::uint8_t blue, Thresholds thresholds)
{
    const Side r = compare(red, thresholds.R);
    const Side g = compare(green, thresholds.G);
    const Side b = compare(blue, thresholds.B);
    // A single channel on its threshold decides the result, whatever the other two are. With a
    // threshold of 255 no channel can be above, and with 0 none can be below.
    if (r == Side::Equal || g == Side::Equal || b == Side::Equal)
        return 0;
    // Indexed by red, green, blue above their thresholds as bits 2, 1, 0.
    constexpr std::array<std::uint8_t, 8> kClass{0, 5, 3, 4, 1, 6, 2, 7};
    // With all thresholds at 128, an average of (200, 50, 200) gives 4 | 0 | 1 = 5, and kClass[5]
    // is 6.
    const int key = (r == Side::Above ? 4 : 0) | (g == Side::Above ? 2 : 0) | (b == Side::Above ? 1 : 0);
    return kClass[static_cast<std::size_t>(key)];
}

namespace {

// The picture's pixels as 0xBBGGRR, -1 off the picture.
class PixelReader {
public:
    explicit PixelReader(const QImage& image) : m_image(image) {}

    std::int32_t operator()(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
            return -1;
        // The cast reads four bytes per pixel, so the image must be in a 32-bit QRgb format.
        return static_cast<std::int32_t>(
            platform::bgrFromRgb(reinterpret_cast<const QRgb*>(m_image.constScanLine(y))[x]));
    }

private:
    // Held by reference, so the reader must not outlive the image it was built from.
    const QImage& m_image;
};

AverageColour averageAt(const PixelReader& read, int px, int py)
{
    const std::int32_t pixels[4] = {read(px, py), read(px + 1, py), read(px, py + 1), read(px + 1, py + 1)};
    int red = 0;
    int green = 0;
    int blue = 0;
    for (const std::int32_t c : pixels) {
        red += redOf(c);
        green += greenOf(c);
        blue += blueOf(c);
    }
    // Each sum is at most 4 * 255 = 1020, so the quotient fits a byte. Three black pixels and one
    // off the picture give red 255 / 4 = 63.
    return {static_cast<std::uint8_t>(red / 4), static_cast<std::uint8_t>(green / 4),
            static_cast<std::uint8_t>(blue / 4)};
}

}  // namespace

AverageColour averageAt(const QImage& photo, int px, int py)
{
    return averageAt(PixelReader(photo), px, py);
}

CellPixels cellPixels(const QImage& photo, PixelPos p)
{
    const PixelReader read(photo);
    return {read(p.X, p.Y), read(p.X + 1, p.Y), read(p.X, p.Y + 1), read(p.X + 1, p.Y + 1)};
}

std::array<int, 3> pixelChannels(std::int32_t c)
{
    return {redOf(c), greenOf(c), blueOf(c)};
}

void TraceCells(const QImage& photo, const PositionTable& PointPos, Thresholds thresholds,
                PointColorTable& PointColor)
{
    const PixelReader read(photo);
    // The old colours are never read, so tracing again with other thresholds starts afresh. Table
    // entries outside kFirstCell..kLastCell keep their values.
    for (int i = kFirstCell; i <= kLastCell; ++i) {
        const PixelPos& p = PointPos[static_cast<std::size_t>(i)];
        const AverageColour a = averageAt(read, p.X, p.Y);
        PointColor[static_cast<std::size_t>(i)] = classifyAverage(a.red, a.green, a.blue, thresholds);
    }
}

}  // namespace whirlan::editor
