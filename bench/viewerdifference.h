// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/asseen.h"
#include "display/light.h"
#include "display/seendifference.h"
#include "editor/core/dither.h"
#include "editor/core/model.h"

#include <memory>
#include <vector>

namespace bench {

// How different a picture of the eight colours looks from the ideal 24-bit
// display of the same cells, to a viewer whose eye blurs both with a Gaussian
// of sigma canvas pixels: the mean CIEDE2000 over the cells' disc, both seen
// through the display view at the canvas's own scale.
class ViewerDifference {
public:
    // The ideal, seen at sigma, for the differences below.
    std::vector<whirlan::display::Lab> idealSeen(const whirlan::editor::CellLight& ideal, double sigma) const
    {
        auto wanted = std::make_unique<whirlan::display::CellLights>();
        for (std::size_t a = 0; a < wanted->size(); ++a)
            for (std::size_t c = 0; c < 3; ++c)
                (*wanted)[a][c] = float(ideal[a][c]) / float(whirlan::display::kFullLight);
        return m_measure.labOnDisc(m_measure.view().seen(*wanted, sigma));
    }

    double difference(const std::vector<whirlan::display::Lab>& wanted,
                      const whirlan::editor::PointColorTable& PointColor, double sigma) const
    {
        auto shown = std::make_unique<whirlan::display::CellLights>();
        for (std::size_t a = 0; a < shown->size(); ++a)
            (*shown)[a] = whirlan::display::lightOfColour(PointColor[whirlan::editor::kFirstCell + a]);
        return m_measure.mean(wanted, m_measure.view().seen(*shown, sigma));
    }

private:
    whirlan::display::SeenDifference m_measure{1.0};
};

}  // namespace bench
