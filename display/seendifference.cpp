// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/seendifference.h"

namespace whirlan::display {

// Averages the CIEDE2000 difference of two pictures over the pixels on the view's disc. The
// constructor lists those pixels once, row by row, and labOnDisc() and mean() walk the same list,
// so entry i of a Lab vector belongs to pixel m_disc[i].
SeenDifference::SeenDifference(double scale) : m_view(scale)
{
    for (int y = 0; y < m_view.side(); ++y)
        for (int x = 0; x < m_view.side(); ++x)
            if (m_view.onDisc(x, y))
                m_disc.push_back(std::size_t(y) * std::size_t(m_view.side()) + std::size_t(x));
}

std::vector<Lab> SeenDifference::labOnDisc(const LinearPicture& seen) const
{
    std::vector<Lab> lab;
    lab.reserve(m_disc.size());
    for (const std::size_t p : m_disc)
        lab.push_back(labOfLight(seen.planes[0][p], seen.planes[1][p], seen.planes[2][p]));
    return lab;
}

// `wanted` is indexed by disc position, not by pixel, so it needs an entry for each one in m_disc,
// as labOnDisc() gives.
double SeenDifference::mean(const std::vector<Lab>& wanted, const LinearPicture& shown) const
{
    double sum = 0;
    for (std::size_t i = 0; i < m_disc.size(); ++i) {
        const std::size_t p = m_disc[i];
        sum += ciede2000(wanted[i], labOfLight(shown.planes[0][p], shown.planes[1][p], shown.planes[2][p]));
    }
    return m_disc.empty() ? 0.0 : sum / double(m_disc.size());
}

double SeenDifference::mean(const LinearPicture& wanted, const LinearPicture& shown) const
{
    return mean(labOnDisc(wanted), shown);
}

}  // namespace whirlan::display
