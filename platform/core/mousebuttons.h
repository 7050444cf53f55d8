// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace whirlan::platform {

// Mouse button codes as the drawing code uses them: 1 left, 2 right, 4
// middle; a move carries the sum of the buttons held. Any other button comes
// as kNoButton and draws nothing.
inline constexpr std::int16_t kNoButton = 0;
inline constexpr std::int16_t kLeftButton = 1;
inline constexpr std::int16_t kRightButton = 2;
inline constexpr std::int16_t kMiddleButton = 4;

}  // namespace whirlan::platform
