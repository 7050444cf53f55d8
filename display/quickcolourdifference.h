// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace whirlan::display {

// CIELAB and CIEDE2000 as in colourdifference.h, in single precision and
// without trigonometry, for the searches that weigh hundreds of thousands of
// pixels a trace: the hue angles CIEDE2000 takes apart and averages follow
// from the colours' (a, b) vectors by algebra, and only the rotation term of
// blue hues needs an angle, taken from a short arctangent. Mostly within
// 1e-3 of ciede2000, within 1 % at worst (nearly opposite hues); inline, as
// a search calls it in its innermost loop.
struct QuickLab {
    float L = 0;
    float a = 0;
    float b = 0;
};

namespace quick {

// Linear sRGB to CIE XYZ, each over the white point's (D65).
inline constexpr float kToWhiteXyz[3][3] = {
    {0.4124564f / 0.95047f, 0.3575761f / 0.95047f, 0.1804375f / 0.95047f},
    {0.2126729f, 0.7151522f, 0.0721750f},
    {0.0193339f / 1.08883f, 0.1191920f / 1.08883f, 0.9503041f / 1.08883f},
};

// The cube root of t > 0 to float precision: a first guess from the bits of
// the float, then Newton's steps.
inline float cubeRoot(float t)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &t, sizeof bits);
    bits = bits / 3 + 709921077u;
    float y = 0;
    std::memcpy(&y, &bits, sizeof y);
    for (int i = 0; i < 3; ++i)
        y = y - (y * y * y - t) / (3.0f * y * y);
    return y;
}

inline float labCurve(float t)
{
    return t > 216.0f / 24389.0f ? cubeRoot(t) : (24389.0f / 27.0f * t + 16.0f) / 116.0f;
}

// 25^7, the chroma at which a and b count half as much again.
inline float chromaShare(float c)
{
    const float c2 = c * c;
    const float c7 = c2 * c2 * c2 * c;
    return std::sqrt(c7 / (c7 + 6103515625.0f));
}

// atan2(y, x) in degrees, within 0.01 degrees.
inline float angleDegrees(float y, float x)
{
    const float ax = std::abs(x);
    const float ay = std::abs(y);
    const float small = std::min(ax, ay);
    const float large = std::max(ax, ay);
    if (large == 0.0f)
        return 0.0f;
    const float t = small / large;
    const float t2 = t * t;
    // Abramowitz and Stegun's polynomial of atan on [0, 1], in degrees.
    float angle = t * (57.28810f + t2 * (-18.92477f + t2 * (10.32132f + t2 * (-4.87777f + t2 * 1.19376f))));
    if (ay > ax)
        angle = 90.0f - angle;
    if (x < 0)
        angle = 180.0f - angle;
    return y < 0 ? -angle : angle;
}

}  // namespace quick

inline QuickLab quickLabOfLight(float r, float g, float b)
{
    using quick::kToWhiteXyz;
    const float X = kToWhiteXyz[0][0] * r + kToWhiteXyz[0][1] * g + kToWhiteXyz[0][2] * b;
    const float Y = kToWhiteXyz[1][0] * r + kToWhiteXyz[1][1] * g + kToWhiteXyz[1][2] * b;
    const float Z = kToWhiteXyz[2][0] * r + kToWhiteXyz[2][1] * g + kToWhiteXyz[2][2] * b;
    const float fx = quick::labCurve(X);
    const float fy = quick::labCurve(Y);
    const float fz = quick::labCurve(Z);
    return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

inline float quickCiede2000(const QuickLab& p, const QuickLab& q)
{
    const float G = 0.5f * (1.0f - quick::chromaShare(0.5f * (std::sqrt(p.a * p.a + p.b * p.b) +
                                                              std::sqrt(q.a * q.a + q.b * q.b))));
    const float a1 = (1.0f + G) * p.a;
    const float a2 = (1.0f + G) * q.a;
    const float c1 = std::sqrt(a1 * a1 + p.b * p.b);
    const float c2 = std::sqrt(a2 * a2 + q.b * q.b);
    const float dL = q.L - p.L;
    const float dC = c2 - c1;
    // The hue difference 2 sqrt(c1 c2) sin(dh / 2) is, squared, what the
    // difference of the (a', b) vectors leaves beside the chroma's; its sign
    // is that of the turn from one to the other.
    float dH = 0;
    // The mean hue's direction: that of the sum of the two unit vectors, or
    // the one hue there is where a colour is grey.
    float hx = 1;
    float hy = 0;
    if (c1 > 0 && c2 > 0) {
        const float da = a2 - a1;
        const float db = q.b - p.b;
        const float dH2 = std::max(0.0f, da * da + db * db - dC * dC);
        dH = a1 * q.b - p.b * a2 < 0 ? -std::sqrt(dH2) : std::sqrt(dH2);
        const float over1 = 1.0f / c1;
        const float over2 = 1.0f / c2;
        hx = a1 * over1 + a2 * over2;
        hy = p.b * over1 + q.b * over2;
        if (hx * hx + hy * hy < 1e-12f) {
            // Opposite hues: CIEDE2000 turns the mean a right angle on from
            // the first.
            hx = -p.b * over1;
            hy = a1 * over1;
        }
    } else if (c1 > 0) {
        hx = a1;
        hy = p.b;
    } else if (c2 > 0) {
        hx = a2;
        hy = q.b;
    }
    const float norm = 1.0f / std::sqrt(hx * hx + hy * hy);
    const float ch = hx * norm;  // cos of the mean hue
    const float sh = hy * norm;  // its sine
    const float c2h = 2 * ch * ch - 1;
    const float s2h = 2 * sh * ch;
    const float c3h = ch * (4 * ch * ch - 3);
    const float s3h = sh * (3 - 4 * sh * sh);
    const float c4h = 2 * c2h * c2h - 1;
    const float s4h = 2 * s2h * c2h;
    // cos 30, sin 30, cos 6, sin 6, cos 63, sin 63.
    const float T = 1 - 0.17f * (ch * 0.8660254f + sh * 0.5f) + 0.24f * c2h +
                    0.32f * (c3h * 0.9945219f - s3h * 0.1045285f) -
                    0.20f * (c4h * 0.4539905f + s4h * 0.8910065f);
    const float Lm = 0.5f * (p.L + q.L);
    const float cm = 0.5f * (c1 + c2);
    const float Sl = 1 + 0.015f * (Lm - 50) * (Lm - 50) / std::sqrt(20 + (Lm - 50) * (Lm - 50));
    const float Sc = 1 + 0.045f * cm;
    const float Sh = 1 + 0.015f * cm * T;
    float rotation = 0;
    // The mean hue's angle from 275 degrees: (cos, sin) of 275 are
    // (0.0871557, -0.9961947).
    const float along = ch * 0.0871557f - sh * 0.9961947f;
    if (along > 0) {
        const float across = sh * 0.0871557f + ch * 0.9961947f;
        const float offset = quick::angleDegrees(across, along) / 25.0f;
        // Beyond 3.5 the term has fallen below 1e-5 of its peak.
        if (offset * offset < 12.25f) {
            // sin(2 dTheta) for 2 dTheta of at most 60 degrees, from its
            // series.
            const float x = 30.0f * std::exp(-offset * offset) * (2.0f * 0.0174532925f);
            const float x2 = x * x;
            const float sine = x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42)));
            rotation = -sine * 2.0f * quick::chromaShare(cm);
        }
    }
    const float l = dL / Sl;
    const float c = dC / Sc;
    const float h = dH / Sh;
    return std::sqrt(std::max(0.0f, l * l + c * c + h * h + rotation * c * h));
}

}  // namespace whirlan::display
