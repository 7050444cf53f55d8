// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/dither.h"

#include "editor/core/dithersearch.h"
#include "editor/core/seenlikeness.h"
#include "editor/core/seenrefinement.h"
#include "editor/core/trace.h"
#include "platform/core/rounding.h"

#include <algorithm>
#include <cmath>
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
    const SeenLikeness judge(light);
    const std::array<const PointColorTable*, 3> traces{&plain, &dithered[0], &dithered[1]};
    std::array<SeenLikeness::Seen, 3> seen;
    std::array<Likeness, 3> likeness;
    for (std::size_t t = 0; t < traces.size(); ++t) {
        seen[t] = judge.seen(*traces[t]);
        likeness[t] = judge.likeness(seen[t]);
    }
    // The better dither of the two that looks no further from the ideal
    // than the plain trace at either distance; the plain trace if neither.
    std::size_t chosen = 0;
    for (std::size_t t = 1; t < traces.size(); ++t) {
        const Likeness& l = likeness[t];
        if (l.far > likeness[0].far || l.near > likeness[0].near)
            continue;
        if (chosen == 0 || l.weighed() < likeness[chosen].weighed())
            chosen = t;
    }
    std::copy(traces[chosen]->begin() + kFirstCell, traces[chosen]->begin() + kLastCell + 1,
              PointColor.begin() + kFirstCell);
    // Then the chosen trace's last search, on the judging measure itself,
    // never further from the ideal than the plain trace.
    constexpr int kTrials = 1600;
    constexpr int kTrialsPerRound = 800;
    SeenRefinement refinement(judge, seen[chosen], likeness[0]);
    if (refinement.run(kTrials, kTrialsPerRound) > 0)
        refinement.write(PointColor);
}

void DitherCells(const QImage& photo, const PositionTable& PointPos, PointColorTable& PointColor)
{
    PointColorTable plain{};
    TraceCells(photo, PointPos, Thresholds(), plain);
    ditherLight(cellLightOf(photo, PointPos), plain, PointColor);
}

}  // namespace whirlan::editor
