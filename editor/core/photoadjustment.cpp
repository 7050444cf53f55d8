// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/photoadjustment.h"

#include "platform/core/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace whirlan::editor {

namespace {

using ToneTable = std::array<std::uint8_t, 256>;

// Brightness and contrast act on each channel alone, so one table serves
// all three. Brightness scales towards black below 0 and towards white above,
// so neither end is ever clipped flat before contrast is applied; contrast
// turns the line through middle grey from flat (-100) to upright (100).
ToneTable toneTable(int brightness, int contrast)
{
    constexpr double kQuarterTurn = 0.78539816339744831;
    const double b = brightness / double(kMostAdjustment);
    const double slope = std::tan((contrast / double(kMostAdjustment) + 1) * kQuarterTurn);
    ToneTable table{};
    for (int i = 0; i < 256; ++i) {
        double v = i / 255.0;
        v = b < 0 ? v * (1 + b) : v + (1 - v) * b;
        if (contrast != 0)
            v = (v - 0.5) * slope + 0.5;
        table[std::size_t(i)] = std::uint8_t(platform::roundHalfEven(std::clamp(v, 0.0, 1.0) * 255));
    }
    return table;
}

// A channel moved from the pixel's luma by `percent` of its distance, the
// quotient rounded half away from zero.
int saturated(int channel, int luma, int percent)
{
    const int d = (channel - luma) * percent;
    return std::clamp(luma + (d >= 0 ? d + 50 : d - 50) / 100, 0, 255);
}

}  // namespace

QImage adjustedPhoto(const QImage& composed, const PhotoAdjustment& adjustment)
{
    if (!adjustment.changesPhoto() || composed.isNull())
        return composed;
    QImage adjusted = composed.convertToFormat(QImage::Format_RGB32);
    const ToneTable tone = toneTable(adjustment.brightness, adjustment.contrast);
    const int percent = kMostAdjustment + adjustment.saturation;
    for (int y = 0; y < adjusted.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(adjusted.scanLine(y));
        for (int x = 0; x < adjusted.width(); ++x) {
            int r = tone[std::size_t(qRed(line[x]))];
            int g = tone[std::size_t(qGreen(line[x]))];
            int b = tone[std::size_t(qBlue(line[x]))];
            if (percent != kMostAdjustment) {
                // The luma of the sRGB values, with the weights of Rec. 709.
                const int luma = (2126 * r + 7152 * g + 722 * b + 5000) / 10000;
                r = saturated(r, luma, percent);
                g = saturated(g, luma, percent);
                b = saturated(b, luma, percent);
            }
            line[x] = qRgb(r, g, b);
        }
    }
    return adjusted;
}

void weakenForDither(CellLight& light, int strengthPercent)
{
    const int strength = std::clamp(strengthPercent, 0, kFullDitherStrength);
    if (strength == kFullDitherStrength)
        return;
    for (auto& cell : light) {
        for (std::int32_t& channel : cell) {
            const std::int64_t wanted = channel;
            // The same rule that lights a channel without dither.
            const std::int64_t end = 2 * wanted >= kFullLight ? kFullLight : 0;
            channel = std::int32_t(end + (wanted - end) * strength / kFullDitherStrength);
        }
    }
}

}  // namespace whirlan::editor
