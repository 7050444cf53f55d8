// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/seenlikeness.h"

#include <array>
#include <vector>

namespace whirlan::editor {

// The dither's last search, on the measure it is judged by rather than on
// the overlaps' quadratic stand-in for it: CIEDE2000 of the blurred views
// pixel by pixel, which tells apart what the stand-in cannot, as a lone lit
// cell in a dark sky whose blurred spot is far brighter than the sky around
// it. Each round takes how every pixel's difference changes with its light
// (the blurred slopes, one blur for all cells at once) to find the cells
// whose change promises most, and keeps each such change that, looked at
// pixel by pixel over its blurred footprint, lowers the weighed difference
// and leaves each distance no further than `bound`.
class SeenRefinement {
public:
    SeenRefinement(const SeenLikeness& likeness, SeenLikeness::Seen& seen, const Likeness& bound);

    // Tries this many changes, so many a round; returns how many cells
    // changed.
    int run(int trials, int trialsPerRound);

    // The trace as it now stands.
    void write(PointColorTable& PointColor) const;

    // The change of each distance's total difference if the cell's light
    // became `light`, pixel by pixel over its blurred footprint.
    std::array<double, SeenLikeness::kDistances> changeOf(int cell, const std::array<float, 3>& light) const;
    // Makes that change.
    void change(int cell, const std::array<float, 3>& light);

private:
    // Tries the changes in turn, each the channels to flip (bits 0, 1, 2 for
    // red, green, blue) of a cell, keeping those that pay; returns the cells
    // changed.
    std::vector<int> tryChanges(const std::vector<std::array<int, 2>>& changes);

    struct Window {
        int x0 = 0;
        int y0 = 0;
        int width = 0;
        int height = 0;
        std::vector<float> weights;
    };
    void footprint(int cell, int distance, int radius, Window& window) const;
    std::array<double, SeenLikeness::kDistances>
    changeOf(int cell, const std::array<float, 3>& light,
             const std::array<int, SeenLikeness::kDistances>& nearby) const;
    bool pays(const std::array<double, SeenLikeness::kDistances>& changes) const;
    struct Peak;
    const std::vector<Peak>& peaks() const;
    float promise(int cell, int channel, float firstOrder) const;
    void takeSlopes();

    const SeenLikeness& m_likeness;
    SeenLikeness::Seen& m_seen;
    std::array<double, SeenLikeness::kDistances> m_bound{};
    mutable Window m_window;
    // How each pixel's difference changes with its light, and how each
    // cell's sum of them does (the pixels' blurred over its footprint), as
    // the round began.
    bool m_haveSlopes = false;
    std::array<display::LinearPicture, SeenLikeness::kDistances> m_pixelSlopes;
    std::array<std::vector<std::array<float, 3>>, SeenLikeness::kDistances> m_cellSlopes;
};

}  // namespace whirlan::editor
