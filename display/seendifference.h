// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/asseen.h"
#include "display/colourdifference.h"

#include <vector>

namespace whirlan::display {

// How different two displays of the same cells look to a viewer: the mean
// CIEDE2000 over the disc between the two pictures as the display view shows
// them, both blurred by the same viewing distance. At a scale below 1 the
// view is coarser and the measure quicker, close to the full one.
class SeenDifference {
public:
    explicit SeenDifference(double scale = 1.0);

    const AsSeenView& view() const { return m_view; }
    // The pixels (y * side + x) any cell lights, which the mean is taken over.
    const std::vector<std::size_t>& disc() const { return m_disc; }

    // The picture as seen, in CIELAB, pixel by pixel over the disc.
    std::vector<Lab> labOnDisc(const LinearPicture& seen) const;

    // The mean difference between the two as seen.
    double mean(const std::vector<Lab>& wanted, const LinearPicture& shown) const;
    double mean(const LinearPicture& wanted, const LinearPicture& shown) const;

private:
    AsSeenView m_view;
    std::vector<std::size_t> m_disc;
};

}  // namespace whirlan::display
