// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace whirlan::display {

// CIE L*a*b* (D65) of a colour given as linear sRGB light, each channel from
// 0 to 1.
struct Lab {
    double L = 0;
    double a = 0;
    double b = 0;
};
Lab labOfLight(double red, double green, double blue);

// How different two colours look: CIEDE2000, about 1 for a difference one
// can just tell apart side by side.
double ciede2000(const Lab& p, const Lab& q);

}  // namespace whirlan::display
