// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/light.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace whirlan::display {

namespace {

// round(65536 * sRGB-to-linear(v / 255)) for v = 0 .. 255.
constexpr std::array<std::int32_t, 256> kLinearOfSrgb{
    0,     20,    40,    60,    80,    99,    119,   139,   159,   179,   199,   219,   241,   264,   288,
    313,   340,   367,   396,   427,   458,   491,   526,   562,   599,   637,   677,   718,   761,   805,
    851,   898,   947,   997,   1048,  1101,  1156,  1212,  1270,  1330,  1391,  1453,  1517,  1583,  1651,
    1720,  1791,  1863,  1937,  2013,  2090,  2170,  2250,  2333,  2418,  2504,  2592,  2681,  2773,  2866,
    2961,  3058,  3157,  3258,  3360,  3464,  3570,  3678,  3788,  3900,  4014,  4129,  4247,  4366,  4488,
    4611,  4736,  4864,  4993,  5124,  5257,  5392,  5530,  5669,  5810,  5953,  6099,  6246,  6395,  6547,
    6701,  6856,  7014,  7174,  7336,  7500,  7666,  7834,  8004,  8177,  8352,  8529,  8708,  8889,  9072,
    9258,  9446,  9636,  9828,  10022, 10219, 10418, 10619, 10822, 11028, 11236, 11446, 11658, 11873, 12090,
    12309, 12531, 12754, 12981, 13209, 13440, 13673, 13909, 14147, 14387, 14629, 14874, 15122, 15372, 15624,
    15878, 16135, 16394, 16656, 16920, 17187, 17456, 17727, 18001, 18278, 18556, 18838, 19121, 19408, 19696,
    19988, 20281, 20578, 20876, 21178, 21481, 21788, 22096, 22408, 22722, 23038, 23357, 23679, 24003, 24329,
    24659, 24991, 25325, 25662, 26002, 26344, 26689, 27036, 27387, 27739, 28095, 28453, 28813, 29177, 29543,
    29911, 30283, 30657, 31033, 31413, 31795, 32180, 32567, 32957, 33350, 33746, 34144, 34545, 34949, 35355,
    35765, 36177, 36591, 37009, 37429, 37852, 38278, 38707, 39138, 39572, 40009, 40449, 40892, 41337, 41786,
    42237, 42691, 43147, 43607, 44069, 44534, 45003, 45474, 45947, 46424, 46904, 47386, 47871, 48360, 48851,
    49345, 49842, 50342, 50844, 51350, 51859, 52370, 52884, 53402, 53922, 54445, 54972, 55501, 56033, 56568,
    57106, 57647, 58191, 58738, 59288, 59841, 60397, 60956, 61518, 62083, 62651, 63222, 63796, 64373, 64953,
    65536,
};

// The sRGB value of every light in steps of 1/65536, so that the encoding
// of a whole picture is one look-up a channel; fine enough that the darkest
// levels, where sRGB is steepest, keep their own values.
constexpr int kEncodingSteps = 1 << 16;

// The table is built on the first call and shared by later ones; the language makes the
// initialisation of a local static run once even when several threads arrive together.
const std::vector<std::uint8_t>& encodingTable()
{
    static const std::vector<std::uint8_t> table = [] {
        // One entry more than there are steps, so that full light, index 65536, has its own place.
        std::vector<std::uint8_t> t(std::size_t(kEncodingSteps) + 1);
        for (int i = 0; i <= kEncodingSteps; ++i) {
            const double light = double(i) / kEncodingSteps;
            const double encoded =
                light <= 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1.0 / 2.4) - 0.055;
            // Light 0.5 is index 32768, encodes to about 0.7354 and is stored as 188. At the dark
            // end a step is worth about 0.05 of a level, so linearLight(1), which is 20, comes
            // back as 1.
            t[std::size_t(i)] = std::uint8_t(std::clamp(int(std::lround(encoded * 255.0)), 0, 255));
        }
        return t;
    }();
    return table;
}

}  // namespace

// Values outside 0 to 255 take the nearest end of the table: -5 gives 0 and 300 gives 65536.
std::int32_t linearLight(int srgb)
{
    return kLinearOfSrgb[std::size_t(std::clamp(srgb, 0, 255))];
}

std::uint8_t srgbOfLight(float light)
{
    // Clipping has to come before the look-up, as the light becomes the index: 1.2 would otherwise
    // reach far past the last entry.
    const float clipped = std::clamp(light, 0.0f, 1.0f);
    // Adding 0.5 before the cut to a whole number picks the nearest step. Full light gives 65536.5
    // and so index 65536, the last one.
    return encodingTable()[std::size_t(clipped * float(kEncodingSteps) + 0.5f)];
}

std::array<float, 3> lightOfColour(int colourIndex)
{
    // Red, green and blue lit for each colour index.
    static constexpr std::array<std::array<float, 3>, 8> kLit{{
        {0, 0, 0},
        {1, 0, 0},
        {1, 1, 0},
        {0, 1, 0},
        {0, 1, 1},
        {0, 0, 1},
        {1, 0, 1},
        {1, 1, 1},
    }};
    // An index below 0 gives black, one above 7 gives white. The size is cast to int because
    // std::clamp needs its three arguments to be of one type, and an unsigned one would turn a
    // negative index into a huge value.
    return kLit[std::size_t(std::clamp(colourIndex, 0, int(kLit.size()) - 1))];
}

}  // namespace whirlan::display
