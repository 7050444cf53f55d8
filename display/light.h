// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace whirlan::display {

// Light as the display's LEDs give it: linear in the number of photons, 0 for
// a dark LED and kFullLight for a lit one. The eight colours are the corners
// of the cube, so each channel of a cell is one bit of light.
inline constexpr std::int32_t kFullLight = 1 << 16;

// The light of one 8-bit sRGB channel value, kFullLight for 255, from a
// table written out so that no machine's pow() can move a value.
std::int32_t linearLight(int srgb);

// The 8-bit sRGB value of a light from 0 (dark) to 1 (full), rounded to the
// nearest; light outside that range is clipped.
std::uint8_t srgbOfLight(float light);

// The light of each of the three LEDs (red, green, blue) for one of the
// eight colours of a picture: 0 black, 1 red, 2 yellow, 3 green, 4 cyan,
// 5 blue, 6 magenta, 7 white. An index above 7 lights all three, as the
// memory image's export gives it.
std::array<float, 3> lightOfColour(int colourIndex);

}  // namespace whirlan::display
