// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/asseen.h"
#include "display/quickcolourdifference.h"
#include "editor/core/dither.h"

#include <array>
#include <cstdint>
#include <vector>

namespace whirlan::editor {

// How far a trace looks from the ideal display, from afar and closer up.
struct Likeness {
    double far = 0;
    double near = 0;

    // What the dither weighs: the closer view's differences run about three
    // times the distant view's, so each counts by its own scale.
    double weighed() const { return far + near / 3; }
};

// The view the dither judges its traces in: the ideal display of the cells'
// light and a trace both as the display view shows them at the two viewing
// distances (one ring pitch and half of it), a quarter as fine as the
// canvas, which ranks traces as the full view does at a tenth of its time,
// compared pixel by pixel with CIEDE2000 and averaged over the disc.
class SeenLikeness {
public:
    static constexpr int kDistances = 2;
    // The sigmas in the view's pixels, and how much each distance weighs.
    static const std::array<double, kDistances> kSigmas;
    static const std::array<float, kDistances> kWeights;

    explicit SeenLikeness(const CellLight& light);

    // A trace as seen: each cell's light, the two blurred views and each
    // pixel's difference from the ideal there (0 off the disc).
    struct Seen {
        std::vector<std::array<float, 3>> cells;
        std::array<display::LinearPicture, kDistances> views;
        std::array<std::vector<float>, kDistances> differences;
        std::array<double, kDistances> totals{};
    };
    Seen seen(const PointColorTable& PointColor) const;
    Likeness likeness(const Seen& seen) const;

    // The judging view's size, its disc and what lies under each cell.
    const display::AsSeenView& view() const;
    bool onDisc(std::size_t pixel) const;
    std::size_t discPixels() const;
    const std::vector<display::AsSeenView::PixelShare>& coverage(int cell) const;
    const std::vector<float>& kernel(int distance) const;
    // The ideal at a pixel as seen from the distance.
    const display::QuickLab& wanted(int distance, std::size_t pixel) const
    {
        return m_wanted[std::size_t(distance)][pixel];
    }

private:
    std::array<std::vector<display::QuickLab>, kDistances> m_wanted;
};

}  // namespace whirlan::editor
