// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/dither.h"

#include <array>
#include <cstdint>
#include <vector>

namespace whirlan::editor {

// Which channels of each cell are lit, [channel][ring * 256 + sector - 1],
// channels red, green, blue.
using ChannelBits = std::array<std::array<std::uint8_t, kCellCount>, 3>;

class FootprintOverlaps;

// The dither's search, from the cells the error diffusion lit. It keeps
// every change of a cell (or exchange of a channel with a neighbour) that
// lowers the error of the picture as a viewer's eye blurs it, at two
// distances, until a sweep over the cells changes nothing. Only cells whose
// footprints overlap a changed cell are looked at again: the others' costs
// are what they were when they last had no better move.
class DitherSearch {
public:
    // Whom the error is weighed for: a viewer a few steps away (the blur of
    // one ring pitch) with the nearer one (half of it) counting little, or
    // both nearly alike. The first serves most photographs best; the second
    // keeps the dots' pattern from showing up close on flat bright areas
    // (a screenshot, a snow field) at a small cost from afar.
    enum class Viewer { MostlyFar, AlsoNear };

    DitherSearch(const CellLight& light, ChannelBits& bits, Viewer viewer = Viewer::MostlyFar);

    // Sweeps until one changes nothing; returns how many ran.
    int run();

    // Each channel's weighted error of every cell as the blur spreads the
    // others' over it, as the search keeps it from flip to flip.
    const std::array<std::vector<std::int64_t>, 3>& spreadErrors() const { return m_spread; }

    // Whether any cell has a better colour or exchange now, every cell
    // looked at afresh.
    bool anyBetterMove() const;

private:
    std::int64_t change(int c, int a) const;
    std::int64_t flipCost(int a, int ring, int mask) const;
    int bestColour(int a, int ring) const;
    bool exchangePays(int c, int a, int ring, int b, int ringB) const;
    void flip(int c, int a);
    int improve(int q, int k);
    void spread(int c, int a, std::int32_t amount);

    const FootprintOverlaps& m_table;
    ChannelBits& m_bits;
    std::array<std::vector<std::int64_t>, 3> m_spread;
    std::array<std::vector<std::int32_t>, 3> m_weight;
    // Cells whose costs changed since they were last looked at.
    std::vector<std::uint8_t> m_stale;
};

}  // namespace whirlan::editor
