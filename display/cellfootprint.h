// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

namespace whirlan::display {

// The display's cells as a viewer sees them: the bar's LED for ring q sweeps
// the band between the radii 20 + 10 q and 30 + 10 q (in the editor's canvas
// pixels, where the grid circles lie), and while it shows sector s it turns
// through the angles between the sector's grid lines, clockwise on the
// screen from the ray to the right.
inline constexpr int kRingCount = 32;
inline constexpr int kSectorCount = 256;
inline constexpr int kCellCount = kRingCount * kSectorCount;
inline constexpr double kInnerRadius = 20.0;
inline constexpr double kRingPitch = 10.0;
inline constexpr double kOuterRadius = kInnerRadius + kRingPitch * kRingCount;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kSectorAngle = 2.0 * kPi / kSectorCount;

// The light of every cell, channel by channel (red, green, blue), from 0
// (dark) to 1 (full); indexed by ring * 256 + sector, ring 0 the innermost,
// sector 0 the first clockwise of the ray to the right.
using CellLights = std::array<std::array<float, 3>, kCellCount>;

inline constexpr int cellIndex(int ring, int sector)
{
    return ring * kSectorCount + (sector & (kSectorCount - 1));
}

inline constexpr double ringInnerRadius(int ring)
{
    return kInnerRadius + kRingPitch * ring;
}

inline constexpr double ringMidRadius(int ring)
{
    return ringInnerRadius(ring) + kRingPitch / 2;
}

// The cell that lights the point (dx, dy) from the centre, y pointing down;
// -1 inside the innermost ring and beyond the outermost.
int cellAt(double dx, double dy);

// Points spread evenly over a cell of the ring at sector 0, each with the
// area it stands for; their areas sum to the cell's. About one point every
// `spacing` pixels along the ring and four across it.
struct FootprintSample {
    double radius;
    double angle;
    double area;
};
std::vector<FootprintSample> footprintSamples(int ring, double spacing);

// The area of a cell of the ring.
double cellArea(int ring);

}  // namespace whirlan::display
