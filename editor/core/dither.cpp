// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/dither.h"

#include "display/seendifference.h"
#include "editor/core/dithersearch.h"
#include "editor/core/trace.h"
#include "platform/core/rounding.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace whirlan::editor {

namespace {

constexpr int kChannels = 3;
using display::kSectorAngle;

int cellIndex(int ring, int sector0)
{
    return ring * kSectorCount + (sector0 & (kSectorCount - 1));
}

// A cell's area grows with its ring's mid radius; passing error outward
// scales it by the ratio, so the light it stands for stays the same.
int ringMidRadius(int ring)
{
    return kInnerRadius + kRingPitch * ring + kRingPitch / 2;
}

// Indexed by red, green, blue lit as bits 2, 1, 0.
constexpr std::array<std::uint8_t, 8> kColourOfChannels{0, 5, 3, 4, 1, 6, 2, 7};

void writeColours(const ChannelBits& bits, PointColorTable& PointColor)
{
    for (int a = 0; a < kCellCount; ++a) {
        const int key =
            (bits[0][std::size_t(a)] << 2) | (bits[1][std::size_t(a)] << 1) | bits[2][std::size_t(a)];
        PointColor[std::size_t(kFirstCell + a)] = kColourOfChannels[std::size_t(key)];
    }
}

// Error diffusion along the polar raster. The rings are walked from the
// centre out, each in the other direction than the one before, so a ring
// starts where the last one ended. A cell's error goes partly to the next
// cell of its ring and partly to the three cells beyond it in the next ring,
// scaled there by the ratio of the cells' areas. The narrower the cells are
// against the ring pitch, the more of it stays in the ring. What is left at
// the end of a ring goes to the first cell of the next; the last ring keeps
// all its error.
ChannelBits diffuse(const CellLight& light)
{
    ChannelBits bits{};
    std::vector<std::array<std::int32_t, kChannels>> incoming(kCellCount, {0, 0, 0});
    for (int q = 0; q < kRingCount; ++q) {
        const bool last = q == kRingCount - 1;
        const double width = ringMidRadius(q) * kSectorAngle;
        const std::int64_t keep =
            last ? 256
                 : std::int64_t(platform::roundHalfEven(256.0 * kRingPitch * kRingPitch /
                                                        (kRingPitch * kRingPitch + width * width)));
        const int dir = q % 2 == 0 ? 1 : -1;
        const int start = dir > 0 ? 0 : kSectorCount - 1;
        std::array<std::int32_t, kChannels> along{0, 0, 0};
        for (int i = 0; i < kSectorCount; ++i) {
            const int k = start + dir * i;
            const int a = cellIndex(q, k);
            for (int c = 0; c < kChannels; ++c) {
                std::int32_t v = light[std::size_t(a)][std::size_t(c)] +
                                 incoming[std::size_t(a)][std::size_t(c)] + along[std::size_t(c)];
                v = std::clamp(v, -kFullLight, 2 * kFullLight);
                const bool lit = 2 * v >= kFullLight;
                bits[std::size_t(c)][std::size_t(a)] = lit ? 1 : 0;
                const std::int32_t error = v - (lit ? kFullLight : 0);
                std::int32_t next = std::int32_t(error * keep / 256);
                std::int32_t out = error - next;
                if (i == kSectorCount - 1 && !last) {
                    out += next;
                    next = 0;
                }
                along[std::size_t(c)] = next;
                if (last || out == 0)
                    continue;
                const std::int32_t scaled =
                    std::int32_t(std::int64_t(out) * ringMidRadius(q) / ringMidRadius(q + 1));
                const std::int32_t side = scaled / 4;
                incoming[std::size_t(cellIndex(q + 1, k - 1))][std::size_t(c)] += side;
                incoming[std::size_t(cellIndex(q + 1, k + 1))][std::size_t(c)] += side;
                incoming[std::size_t(cellIndex(q + 1, k))][std::size_t(c)] += scaled - 2 * side;
            }
        }
    }
    return bits;
}

std::unique_ptr<display::CellLights> lightsOfColours(const PointColorTable& PointColor)
{
    auto lights = std::make_unique<display::CellLights>();
    for (std::size_t a = 0; a < lights->size(); ++a)
        (*lights)[a] = display::lightOfColour(PointColor[kFirstCell + a]);
    return lights;
}

// The plain trace at the thresholds' start values as far as the cells' light
// tells it: a channel lit where its light is that of an sRGB value above 128.
PointColorTable plainOfLight(const CellLight& light)
{
    ChannelBits bits{};
    for (int a = 0; a < kCellCount; ++a)
        for (int c = 0; c < kChannels; ++c)
            bits[std::size_t(c)][std::size_t(a)] =
                light[std::size_t(a)][std::size_t(c)] >= linearLight(129) ? 1 : 0;
    PointColorTable PointColor{};
    writeColours(bits, PointColor);
    return PointColor;
}

// How far a trace looks from the ideal display, from afar and closer up.
struct Likeness {
    double far = 0;
    double near = 0;

    // What the choice between dithers weighs: the closer view's differences
    // run about three times the distant view's, so each counts by its own
    // scale.
    double weighed() const { return far + near / 3; }
};

// Each trace's likeness to the ideal display at both viewing distances,
// judged on a coarser view than the canvas's (a quarter of its pixels
// across), which ranks traces as the full view does at a tenth of its time.
std::vector<Likeness> likenesses(const CellLight& light, const std::vector<const PointColorTable*>& traces)
{
    constexpr double kJudgingScale = 0.25;
    static const display::SeenDifference measure(kJudgingScale);
    auto ideal = std::make_unique<display::CellLights>();
    for (std::size_t a = 0; a < ideal->size(); ++a)
        for (std::size_t c = 0; c < 3; ++c)
            (*ideal)[a][c] = float(light[a][c]) / float(kFullLight);
    const std::array<double, 2> sigmas{display::kDefaultViewingSigma, display::kDefaultViewingSigma / 2};
    std::array<std::vector<display::Lab>, 2> wanted;
    for (std::size_t s = 0; s < sigmas.size(); ++s)
        wanted[s] = measure.labOnDisc(measure.view().seen(*ideal, sigmas[s]));
    std::vector<Likeness> result(traces.size());
    for (std::size_t t = 0; t < traces.size(); ++t) {
        // Each trace's footprints drawn once, blurred for either distance.
        const display::LinearPicture footprints = measure.view().footprints(*lightsOfColours(*traces[t]));
        for (std::size_t s = 0; s < sigmas.size(); ++s) {
            display::LinearPicture seen = footprints;
            display::blurPicture(seen, sigmas[s] * measure.view().scale());
            (s == 0 ? result[t].far : result[t].near) = measure.mean(wanted[s], seen);
        }
    }
    return result;
}

}  // namespace

CellLight cellLightOf(const QImage& photo, const PositionTable& PointPos)
{
    CellLight light{};
    for (int i = kFirstCell; i <= kLastCell; ++i) {
        const CellPixels pixels = cellPixels(photo, PointPos[std::size_t(i)]);
        std::array<std::int32_t, kChannels> sum{0, 0, 0};
        for (const std::int32_t pixel : pixels) {
            const std::array<int, 3> channels = pixelChannels(pixel);
            for (int c = 0; c < kChannels; ++c)
                sum[std::size_t(c)] += linearLight(channels[std::size_t(c)]);
        }
        for (int c = 0; c < kChannels; ++c)
            light[std::size_t(i - kFirstCell)][std::size_t(c)] = (sum[std::size_t(c)] + 2) / 4;
    }
    return light;
}

void nearestLight(const CellLight& light, PointColorTable& PointColor)
{
    ChannelBits bits{};
    for (int a = 0; a < kCellCount; ++a)
        for (int c = 0; c < kChannels; ++c)
            bits[std::size_t(c)][std::size_t(a)] =
                2 * light[std::size_t(a)][std::size_t(c)] >= kFullLight ? 1 : 0;
    writeColours(bits, PointColor);
}

void diffuseLight(const CellLight& light, PointColorTable& PointColor)
{
    writeColours(diffuse(light), PointColor);
}

void ditherLight(const CellLight& light, PointColorTable& PointColor)
{
    ditherLight(light, plainOfLight(light), PointColor);
}

void ditherLight(const CellLight& light, const PointColorTable& plain, PointColorTable& PointColor)
{
    ChannelBits forFar = diffuse(light);
    DitherSearch(light, forFar).run();
    // The search for both viewers starts from the first one's cells, where
    // it has little left to do.
    ChannelBits forBoth = forFar;
    DitherSearch(light, forBoth, DitherSearch::Viewer::AlsoNear).run();
    std::array<PointColorTable, 2> dithered{};
    writeColours(forFar, dithered[0]);
    writeColours(forBoth, dithered[1]);
    const std::vector<Likeness> seen = likenesses(light, {&plain, &dithered[0], &dithered[1]});
    // The better dither of the two that looks no further from the ideal
    // than the plain trace at either distance; the plain trace if neither.
    const PointColorTable* chosen = &plain;
    double best = 0;
    for (std::size_t d = 0; d < dithered.size(); ++d) {
        const Likeness& l = seen[d + 1];
        if (l.far > seen[0].far || l.near > seen[0].near)
            continue;
        if (chosen == &plain || l.weighed() < best) {
            chosen = &dithered[d];
            best = l.weighed();
        }
    }
    std::copy(chosen->begin() + kFirstCell, chosen->begin() + kLastCell + 1, PointColor.begin() + kFirstCell);
}

void DitherCells(const QImage& photo, const PositionTable& PointPos, PointColorTable& PointColor)
{
    PointColorTable plain{};
    TraceCells(photo, PointPos, Thresholds(), plain);
    ditherLight(cellLightOf(photo, PointPos), plain, PointColor);
}

}  // namespace whirlan::editor
