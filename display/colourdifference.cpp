// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/colourdifference.h"

#include <cmath>

namespace whirlan::display {

// Measures how far apart two colours look: labOfLight takes linear light to L*a*b*, and ciede2000
// compares two such results. Dividing X and Z by the white point makes full light on all three
// channels come out as L 100 with a and b at 0.
Lab labOfLight(double r, double g, double b)
{
    const double X = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double Y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double Z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const auto f = [](double t) {
        // The cube root is too steep near black, so a straight line takes over there; both give
        // 6/29 at the threshold.
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    const double fx = f(X);
    const double fy = f(Y);
    const double fz = f(Z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double ciede2000(const Lab& p, const Lab& q)
{
    constexpr double pi = 3.14159265358979323846;
    const auto degrees = [&](double radians) { return radians * 180.0 / pi; };
    const auto radians = [&](double deg) { return deg * pi / 180.0; };
    // 25^7, the chroma at which a and b count half as much again.
    constexpr double kChromaPivot = 6103515625.0;
    const auto chromaShare = [&](double c) {
        const double c7 = c * c * c * c * c * c * c;
        return std::sqrt(c7 / (c7 + kChromaPivot));
    };
    const double C1 = std::hypot(p.a, p.b);
    const double C2 = std::hypot(q.a, q.b);
    // Stretches the a axis by up to half for near-greys and hardly at all for strong colours.
    const double G = 0.5 * (1 - chromaShare((C1 + C2) / 2));
    const double a1 = (1 + G) * p.a;
    const double a2 = (1 + G) * q.a;
    const double c1 = std::hypot(a1, p.b);
    const double c2 = std::hypot(a2, q.b);
    const auto hue = [&](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(p.b, a1);
    const double h2 = hue(q.b, a2);
    const double dL = q.L - p.L;
    const double dC = c2 - c1;
    double dh = 0;
    // A grey has no hue, so a pair with one differs by no hue at all. Otherwise the shorter way
    // round is taken: 350 to 10 gives -340, then 20.
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));
    const double Lm = (p.L + q.L) / 2;
    const double cm = (c1 + c2) / 2;
    // With a grey in the pair the sum stands as it is: the grey's hue is 0, which leaves the other
    // colour's hue.
    double hm = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            hm = (h1 + h2) / 2;
        else
            hm = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double T = 1 - 0.17 * std::cos(radians(hm - 30)) + 0.24 * std::cos(radians(2 * hm)) +
                     0.32 * std::cos(radians(3 * hm + 6)) - 0.20 * std::cos(radians(4 * hm - 63));
    const double dTheta = 30 * std::exp(-((hm - 275) / 25) * ((hm - 275) / 25));
    const double Rc = 2 * chromaShare(cm);
    const double Sl = 1 + 0.015 * (Lm - 50) * (Lm - 50) / std::sqrt(20 + (Lm - 50) * (Lm - 50));
    const double Sc = 1 + 0.045 * cm;
    const double Sh = 1 + 0.015 * cm * T;
    // Couples chroma and hue differences for blues; dTheta peaks at 30 for a mean hue of 275 and
    // fades away from it.
    const double Rt = -std::sin(radians(2 * dTheta)) * Rc;
    return std::sqrt((dL / Sl) * (dL / Sl) + (dC / Sc) * (dC / Sc) + (dH / Sh) * (dH / Sh) +
                     Rt * (dC / Sc) * (dH / Sh));
}

}  // namespace whirlan::display
