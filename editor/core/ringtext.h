// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/model.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace whirlan::editor {

// Which way the letters stand, seen from outside the display: feet toward the
// centre (the text reads clockwise, upright at the top), or feet toward the
// rim (it reads anticlockwise, upright at the bottom).
enum class TextFeet : std::uint8_t { TowardCentre, TowardRim };

// Text laid along a ring. Its capitals are `heightInRings` rings tall, in the
// band from `outerRing` inward; the middle of the text lies at `centreDegrees`,
// counted clockwise from the line pointing right as the sectors count (270 is
// the top). A band that would reach inside ring 0 is cut to the rings there are.
struct RingText {
    QString text;
    QString fontFamily;
    int heightInRings = 8;
    int outerRing = kRingCount - 1;
    double centreDegrees = 270.0;
    TextFeet feet = TextFeet::TowardCentre;
    // The colour of a ring of dots round the letters, so that they stand out
    // from what lies around them; none without.
    std::optional<std::uint8_t> outlineColour = std::nullopt;
};

// How much of a text its ring holds: its letters, as the cursor steps over
// them, and how many of them, from the first, fit once round the middle of
// the band. The rest is left out, so a text never runs into its own start.
struct RingTextFit {
    int letters = 0;
    int fitting = 0;
    bool fitsWhole() const { return fitting == letters; }
};
RingTextFit ringTextFit(const RingText& text);

// The cells the text covers, ascending. Each glyph stands upright on the arc:
// its outline, from the font at the text's size, is turned to the direction
// of the centre at the glyph's place, and a cell is covered when its dot lies
// inside. The glyphs are spaced along the middle of the band. Dots lie where
// the canvas shows them at zoom 1: ring r at 24 + 10 r pixels from the centre,
// sector s at 0.01 rad past its grid line.
// Of a text longer than its ring, only the letters that fit are laid.
std::vector<int> ringTextCells(const RingText& text);

// The cells touching the given ones (the ring inside and outside, the sectors
// either side, and the corners between), none of them among the given.
// Ascending; `cells` ascending too.
std::vector<int> ringTextOutline(const std::vector<int>& cells);

// What writing the text sets: each cell with its colour, the letters in
// `letterColour`, the outline (when the text has one) before them, so that
// where images of the text meet under a symmetry the letters are set last.
struct RingTextDot {
    int cell = 0;
    std::uint8_t colour = 0;
};
std::vector<RingTextDot> ringTextDots(const RingText& text, std::uint8_t letterColour);

// Asks the user for a text to write, starting from `start`, and calls
// `preview` with the settings as they are at the start and after every change
// while the question is open. Nothing when the user cancelled. The editor's
// is the "Text along a Ring" dialog; tests pass their own.
using RingTextPrompt = std::function<std::optional<RingText>(
    const RingText& start, const std::function<void(const RingText&)>& preview)>;

// The band's height for the given outer ring: at least 1, at most down to ring 0.
int ringTextHeight(int heightInRings, int outerRing);

}  // namespace whirlan::editor
