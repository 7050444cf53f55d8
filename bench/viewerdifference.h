// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/asseen.h"
#include "display/colourdifference.h"
#include "display/light.h"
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
    ViewerDifference() : m_view(1.0)
    {
        for (int y = 0; y < m_view.side(); ++y)
            for (int x = 0; x < m_view.side(); ++x)
                if (m_view.onDisc(x, y))
                    m_disc.push_back(std::size_t(y) * std::size_t(m_view.side()) + std::size_t(x));
    }

    // The ideal, seen at sigma, for the differences below.
    whirlan::display::LinearPicture idealSeen(const whirlan::editor::CellLight& ideal, double sigma) const
    {
        auto wanted = std::make_unique<whirlan::display::CellLights>();
        for (std::size_t a = 0; a < wanted->size(); ++a)
            for (std::size_t c = 0; c < 3; ++c)
                (*wanted)[a][c] = float(ideal[a][c]) / float(whirlan::display::kFullLight);
        return m_view.seen(*wanted, sigma);
    }

    double difference(const whirlan::display::LinearPicture& wanted,
                      const whirlan::editor::PointColorTable& PointColor, double sigma) const
    {
        auto shown = std::make_unique<whirlan::display::CellLights>();
        for (std::size_t a = 0; a < shown->size(); ++a)
            (*shown)[a] = whirlan::display::lightOfColour(PointColor[whirlan::editor::kFirstCell + a]);
        const whirlan::display::LinearPicture seen = m_view.seen(*shown, sigma);
        double sum = 0;
        for (const std::size_t p : m_disc) {
            const auto lab = [p](const whirlan::display::LinearPicture& picture) {
                return whirlan::display::labOfLight(picture.planes[0][p], picture.planes[1][p],
                                                    picture.planes[2][p]);
            };
            sum += whirlan::display::ciede2000(lab(seen), lab(wanted));
        }
        return sum / double(m_disc.size());
    }

private:
    whirlan::display::AsSeenView m_view;
    std::vector<std::size_t> m_disc;
};

}  // namespace bench
