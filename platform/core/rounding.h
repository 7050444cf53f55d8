// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace whirlan::platform {

// Every float-to-integer conversion of both programs goes through these, so a
// half always goes to the even neighbour (397.5 -> 398, 66.5 -> 66).
inline double roundHalfEven(double value)
{
    return std::nearbyint(value);
}

// Conversion into a 16-bit signed value. Values beyond the 16-bit range saturate
// instead of overflowing; no caller expects them, but a coordinate far off the
// canvas must not turn into undefined behaviour.
inline std::int16_t roundToInt16(double value)
{
    const double r = std::nearbyint(value);
    if (!(r >= std::numeric_limits<std::int16_t>::min()))  // also catches NaN
        return std::numeric_limits<std::int16_t>::min();
    if (r > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(r);
}

inline std::int32_t roundToInt32(double value)
{
    const double r = std::nearbyint(value);
    if (!(r >= std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (r > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

}  // namespace whirlan::platform
