// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/cellfootprint.h"

#include <algorithm>
#include <cmath>

namespace whirlan::display {

// Converts between points around the display's centre and its cells: cellAt finds the cell under a
// point, while footprintSamples and cellArea measure a cell from its ring alone, as all sectors
// are equally wide.
int cellAt(double dx, double dy)
{
    const double r = std::hypot(dx, dy);
    if (r < kInnerRadius || r >= kOuterRadius)
        return -1;
    const int ring = std::min(int(std::floor((r - kInnerRadius) / kRingPitch)), kRingCount - 1);
    double angle = std::atan2(dy, dx);
    if (angle < 0)
        angle += 2.0 * kPi;
    // A tiny negative angle plus a full turn can round to the full turn itself, which would give
    // sector 256.
    const int sector = std::min(int(angle / kSectorAngle), kSectorCount - 1);
    return cellIndex(ring, sector);
}

std::vector<FootprintSample> footprintSamples(int ring, double spacing)
{
    constexpr int radialSteps = 4;
    const double inner = ringInnerRadius(ring);
    const int angularSteps = std::max(1, int(std::ceil(ringMidRadius(ring) * kSectorAngle / spacing)));
    std::vector<FootprintSample> samples;
    samples.reserve(std::size_t(radialSteps * angularSteps));
    for (int i = 0; i < radialSteps; ++i) {
        const double r = inner + (i + 0.5) * kRingPitch / radialSteps;
        // Each area is r dr dtheta at the middle radius of its strip, which is exact for a strip,
        // so the sum matches cellArea.
        for (int j = 0; j < angularSteps; ++j)
            samples.push_back({r, (j + 0.5) * kSectorAngle / angularSteps,
                               r * (kRingPitch / radialSteps) * (kSectorAngle / angularSteps)});
    }
    return samples;
}

double cellArea(int ring)
{
    const double inner = ringInnerRadius(ring);
    const double outer = inner + kRingPitch;
    return 0.5 * (outer * outer - inner * inner) * kSectorAngle;
}

}  // namespace whirlan::display
