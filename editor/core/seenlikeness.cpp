// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/seenlikeness.h"

#include "display/light.h"
#include "display/seendifference.h"

#include <memory>

namespace whirlan::editor {

namespace {

constexpr double kJudgingScale = 0.25;

// What all SeenLikeness objects share, as none of it depends on the picture. The order of the
// members matters: measure comes first because those below are initialised from it, and view
// refers to it.
struct JudgingView {
    display::SeenDifference measure{kJudgingScale};
    const display::AsSeenView& view = measure.view();
    // Whether each pixel is one of the disc's.
    std::vector<std::uint8_t> disc;
    std::size_t discPixels = measure.disc().size();
    std::vector<std::vector<display::AsSeenView::PixelShare>> coverage = view.cellCoverage();
    std::array<std::vector<float>, SeenLikeness::kDistances> kernels;

    JudgingView()
    {
        // One entry for each pixel, row by row, so membership is a lookup instead of a search in
        // the list of disc pixels.
        disc.resize(std::size_t(view.side()) * std::size_t(view.side()));
        for (const std::size_t p : measure.disc())
            disc[p] = 1;
        for (int d = 0; d < SeenLikeness::kDistances; ++d)
            kernels[std::size_t(d)] = display::blurKernel(SeenLikeness::kSigmas[std::size_t(d)]);
    }
};

// Built by the first call and then kept, so later traces do not pay for the coverage and the
// kernels again.
const JudgingView& judgingView()
{
    static const JudgingView view;
    return view;
}

}  // namespace

// Index 0 is the distant view and index 1 the closer one, blurred half as much; likeness() relies
// on this order for far and near.
const std::array<double, SeenLikeness::kDistances> SeenLikeness::kSigmas{
    display::kDefaultViewingSigma * kJudgingScale, display::kDefaultViewingSigma / 2 * kJudgingScale};
// The same weights as in Likeness::weighed(), so the two must change together.
const std::array<float, SeenLikeness::kDistances> SeenLikeness::kWeights{1.0f, 1.0f / 3.0f};

SeenLikeness::SeenLikeness(const CellLight& light)
{
    const JudgingView& judging = judgingView();
    auto ideal = std::make_unique<display::CellLights>();
    // Full light becomes 1.0.
    for (std::size_t a = 0; a < ideal->size(); ++a)
        for (std::size_t c = 0; c < 3; ++c)
            (*ideal)[a][c] = float(light[a][c]) / float(kFullLight);
    const display::LinearPicture footprints = judging.view.footprints(*ideal);
    // The footprints are the same for both distances; each blurs its own copy, since blurPicture
    // works in place.
    for (int d = 0; d < kDistances; ++d) {
        display::LinearPicture seen = footprints;
        display::blurPicture(seen, kSigmas[std::size_t(d)]);
        std::vector<display::QuickLab>& wanted = m_wanted[std::size_t(d)];
        wanted.resize(judging.disc.size());
        for (std::size_t p = 0; p < wanted.size(); ++p)
            if (judging.disc[p])
                wanted[p] = display::quickLabOfLight(seen.planes[0][p], seen.planes[1][p], seen.planes[2][p]);
    }
}

SeenLikeness::Seen SeenLikeness::seen(const PointColorTable& PointColor) const
{
    const JudgingView& judging = judgingView();
    Seen seen;
    seen.cells.resize(std::size_t(kCellCount));
    auto lights = std::make_unique<display::CellLights>();
    // Cells count from 0 here, while PointColor counts from kFirstCell: entry a is the colour at
    // kFirstCell + a.
    for (std::size_t a = 0; a < lights->size(); ++a)
        seen.cells[a] = (*lights)[a] = display::lightOfColour(PointColor[kFirstCell + a]);
    const display::LinearPicture footprints = judging.view.footprints(*lights);
    for (int d = 0; d < kDistances; ++d) {
        display::LinearPicture& view = seen.views[std::size_t(d)];
        view = footprints;
        display::blurPicture(view, kSigmas[std::size_t(d)]);
        std::vector<float>& differences = seen.differences[std::size_t(d)];
        differences.assign(judging.disc.size(), 0.0f);
        // The sum is kept in double, because adding many small floats to a large float would lose
        // digits.
        double total = 0;
        for (std::size_t p = 0; p < differences.size(); ++p)
            if (judging.disc[p]) {
                differences[p] = display::quickCiede2000(
                    wanted(d, p),
                    display::quickLabOfLight(view.planes[0][p], view.planes[1][p], view.planes[2][p]));
                total += differences[p];
            }
        seen.totals[std::size_t(d)] = total;
    }
    return seen;
}

Likeness SeenLikeness::likeness(const Seen& seen) const
{
    // At least 1, so an empty disc gives 0 and not a division by zero.
    const double pixels = double(std::max<std::size_t>(1, discPixels()));
    return {seen.totals[0] / pixels, seen.totals[1] / pixels};
}

const display::AsSeenView& SeenLikeness::view() const
{
    return judgingView().view;
}

bool SeenLikeness::onDisc(std::size_t pixel) const
{
    return judgingView().disc[pixel] != 0;
}

std::size_t SeenLikeness::discPixels() const
{
    return judgingView().discPixels;
}

const std::vector<display::AsSeenView::PixelShare>& SeenLikeness::coverage(int cell) const
{
    // The cell counts from 0, as in Seen::cells, not from kFirstCell.
    return judgingView().coverage[std::size_t(cell)];
}

const std::vector<float>& SeenLikeness::kernel(int distance) const
{
    return judgingView().kernels[std::size_t(distance)];
}

}  // namespace whirlan::editor
