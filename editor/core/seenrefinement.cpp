// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/seenrefinement.h"

#include "display/light.h"

#include <algorithm>
#include <cmath>

namespace whirlan::editor {

namespace {

constexpr int kDistances = SeenLikeness::kDistances;

using display::quick::kToWhiteXyz;

// The slope of CIELAB's curve (the cube root above its knee).
float labCurveSlope(float t)
{
    // Below the knee the curve is a straight line with slope 7.787. The cube root's slope has the
    // same value at the knee, 1 / (3 * (6/29)^2), so there is no jump, and black does not divide
    // by zero.
    if (t <= 216.0f / 24389.0f)
        return 24389.0f / 27.0f / 116.0f;
    const float root = display::quick::cubeRoot(t);
    return 1.0f / (3.0f * root * root);
}

// How a pixel's difference from the ideal changes with its light, channel by
// channel: CIEDE2000's lightness, chroma and hue scales taken at the two
// colours' means and held still, its rotation left out.
std::array<float, 3> slopeOfDifference(const display::QuickLab& wanted, const std::array<float, 3>& light,
                                       float difference)
{
    // Every term below is divided by the difference, and at the ideal itself no direction leads
    // closer, so a pixel that already matches has no slope.
    if (difference < 1e-3f)
        return {0, 0, 0};
    const display::QuickLab shown = display::quickLabOfLight(light[0], light[1], light[2]);
    const float dL = shown.L - wanted.L;
    const float da = shown.a - wanted.a;
    const float db = shown.b - wanted.b;
    const float chromaShown = std::sqrt(shown.a * shown.a + shown.b * shown.b);
    const float chromaWanted = std::sqrt(wanted.a * wanted.a + wanted.b * wanted.b);
    // The direction of the mean hue in the a, b plane, as a unit vector. A grey has no hue and
    // adds nothing: (3, 4) against grey gives (0.6, 0.8). For two greys, or opposite hues that
    // cancel out, the a axis stands in.
    float ux = 1;
    float uy = 0;
    if (chromaShown > 1e-3f || chromaWanted > 1e-3f) {
        ux = (chromaShown > 1e-3f ? shown.a / chromaShown : 0) +
             (chromaWanted > 1e-3f ? wanted.a / chromaWanted : 0);
        uy = (chromaShown > 1e-3f ? shown.b / chromaShown : 0) +
             (chromaWanted > 1e-3f ? wanted.b / chromaWanted : 0);
        const float norm = std::sqrt(ux * ux + uy * uy);
        if (norm > 1e-6f) {
            ux /= norm;
            uy /= norm;
        } else {
            ux = 1;
            uy = 0;
        }
    }
    // Measured from lightness 50, where CIEDE2000 is most sensitive and Sl is 1. At a mean
    // lightness of 90, Lm is 40 and Sl about 1.6, so the same step in lightness counts for less.
    const float Lm = 0.5f * (shown.L + wanted.L) - 50.0f;
    const float Sl = 1 + 0.015f * Lm * Lm / std::sqrt(20 + Lm * Lm);
    const float cm = 0.5f * (chromaShown + chromaWanted);
    const float Sc = 1 + 0.045f * cm;
    const float Sh = 1 + 0.015f * cm;
    // The a, b difference is turned onto the hue direction, which gives the chroma part, and
    // across it, which gives the hue part.
    const float dC = da * ux + db * uy;
    const float dH = -da * uy + db * ux;
    // With the difference being the root of the sum of (d / S)^2, its derivative by each d is d /
    // (S^2 * difference).
    const float byL = dL / (Sl * Sl * difference);
    const float byC = dC / (Sc * Sc * difference);
    const float byH = dH / (Sh * Sh * difference);
    // The chroma and hue slopes are turned back to the a and b axes.
    const float bya = byC * ux - byH * uy;
    const float byb = byC * uy + byH * ux;
    std::array<float, 3> xyz{};
    for (int i = 0; i < 3; ++i)
        xyz[std::size_t(i)] =
            kToWhiteXyz[i][0] * light[0] + kToWhiteXyz[i][1] * light[1] + kToWhiteXyz[i][2] * light[2];
    // The chain rule through L = 116 f(Y) - 16, a = 500 (f(X) - f(Y)) and b = 200 (f(Y) - f(Z)). Y
    // enters all three, hence its three terms.
    const float byX = 500.0f * bya * labCurveSlope(xyz[0]);
    const float byY = (116.0f * byL - 500.0f * bya + 200.0f * byb) * labCurveSlope(xyz[1]);
    const float byZ = -200.0f * byb * labCurveSlope(xyz[2]);
    std::array<float, 3> slope{};
    // Slopes go back through the transposed matrix: each channel gathers what it adds to X, Y and
    // Z.
    for (int c = 0; c < 3; ++c)
        slope[std::size_t(c)] = byX * kToWhiteXyz[0][c] + byY * kToWhiteXyz[1][c] + byZ * kToWhiteXyz[2][c];
    return slope;
}

// One channel of one cell to flip. The promise is the expected change of the weighted difference,
// so the lowest, most negative, is the best.
struct Candidate {
    float promise;
    int cell;
    int channel;
};

}  // namespace

SeenRefinement::SeenRefinement(const SeenLikeness& likeness, SeenLikeness::Seen& seen, const Likeness& bound)
    : m_likeness(likeness), m_seen(seen)
{
    const double pixels = double(likeness.discPixels());
    // The bound comes as averages over the disc but is checked against totals: an average of 2
    // over 1000 pixels becomes 2000.
    m_bound = {bound.far * pixels, bound.near * pixels};
}

// The cell's light spread by the blur of the distance: the window of the
// view it reaches within `radius` pixels of its footprint and the share of
// the cell's light each pixel there gets.
void SeenRefinement::footprint(int cell, int distance, int radius, Window& window) const
{
    const int side = m_likeness.view().side();
    const std::vector<float>& kernel = m_likeness.kernel(distance);
    const int reach = int(kernel.size() / 2);
    // A caller that wants the whole spread passes the view's side, which is cut to the kernel's
    // reach here.
    radius = std::min(radius, reach);
    const auto& coverage = m_likeness.coverage(cell);
    // The limits start inside out, so a cell without coverage leaves right at -1.
    int left = side;
    int right = -1;
    int top = side;
    int bottom = -1;
    for (const auto& share : coverage) {
        const int x = share.pixel % side;
        const int y = share.pixel / side;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // Such a cell gets an empty window, and the loops over its rows do nothing.
    if (right < 0) {
        window.width = window.height = 0;
        return;
    }
    // The window is cut at the view's edges. A footprint from x = 10 to 12 with radius 3 gives x0
    // = 7 and width 9.
    window.x0 = std::max(0, left - radius);
    window.y0 = std::max(0, top - radius);
    window.width = std::min(side - 1, right + radius) - window.x0 + 1;
    window.height = std::min(side - 1, bottom + radius) - window.y0 + 1;
    // The window is used again from call to call, so the old weights must be cleared before the
    // shares are added up.
    window.weights.assign(std::size_t(window.width) * std::size_t(window.height), 0.0f);
    for (const auto& share : coverage) {
        const int cx = share.pixel % side;
        const int cy = share.pixel / side;
        // The weights inside a narrow window are still complete: each covered pixel spreads over
        // the kernel's full reach, and only what falls outside the window is dropped.
        const int yFrom = std::max(window.y0, cy - reach);
        const int yTo = std::min(window.y0 + window.height - 1, cy + reach);
        const int xFrom = std::max(window.x0, cx - reach);
        const int xTo = std::min(window.x0 + window.width - 1, cx + reach);
        for (int y = yFrom; y <= yTo; ++y) {
            // The blur is separable, so a weight is the row's factor times the column's. The
            // kernel's middle is at index reach: with 7 entries, offsets -3 to 3 read entries 0 to
            // 6.
            const float rowWeight = share.share * kernel[std::size_t(y - cy + reach)];
            float* row = window.weights.data() + std::size_t(y - window.y0) * std::size_t(window.width);
            for (int x = xFrom; x <= xTo; ++x)
                row[x - window.x0] += rowWeight * kernel[std::size_t(x - cx + reach)];
        }
    }
}

// Near the cell, where its light changes the pixels most, each pixel's
// difference is taken anew; beyond, where the change is small against the
// light there, by the slopes the round began with.
std::array<double, kDistances> SeenRefinement::changeOf(int cell, const std::array<float, 3>& light) const
{
    // The side as radius takes in the blur's whole reach.
    return changeOf(cell, light, {m_likeness.view().side(), m_likeness.view().side()});
}

std::array<double, kDistances> SeenRefinement::changeOf(int cell, const std::array<float, 3>& light,
                                                        const std::array<int, kDistances>& nearby) const
{
    const std::array<float, 3>& now = m_seen.cells[std::size_t(cell)];
    // The step from the light the cell has now; nothing in m_seen is altered by asking.
    const std::array<float, 3> delta{light[0] - now[0], light[1] - now[1], light[2] - now[2]};
    const int side = m_likeness.view().side();
    std::array<double, kDistances> changes{};
    for (int d = 0; d < kDistances; ++d) {
        // Before takeSlopes has run, nothing can stand in for the far pixels, so all within reach
        // are taken anew.
        footprint(cell, d, m_haveSlopes ? nearby[std::size_t(d)] : side, m_window);
        const display::LinearPicture& view = m_seen.views[std::size_t(d)];
        const display::LinearPicture& slope = m_pixelSlopes[std::size_t(d)];
        const std::vector<float>& differences = m_seen.differences[std::size_t(d)];
        float sum = 0;
        float nearbySlope = 0;
        for (int y = 0; y < m_window.height; ++y) {
            const float* weights = m_window.weights.data() + std::size_t(y) * std::size_t(m_window.width);
            const std::size_t row =
                std::size_t(m_window.y0 + y) * std::size_t(side) + std::size_t(m_window.x0);
            for (int x = 0; x < m_window.width; ++x) {
                const std::size_t p = row + std::size_t(x);
                if (!m_likeness.onDisc(p))
                    continue;
                const float w = weights[x];
                // Light adds linearly and so does its blur, so a pixel's new light is the old plus
                // the step times its weight, with no new blur of the picture.
                const display::QuickLab shown = display::quickLabOfLight(view.planes[0][p] + delta[0] * w,
                                                                         view.planes[1][p] + delta[1] * w,
                                                                         view.planes[2][p] + delta[2] * w);
                // New minus old, so a negative sum means the trace comes closer to the ideal.
                sum += display::quickCiede2000(m_likeness.wanted(d, p), shown) - differences[p];
                if (m_haveSlopes)
                    nearbySlope += w * (delta[0] * slope.planes[0][p] + delta[1] * slope.planes[1][p] +
                                        delta[2] * slope.planes[2][p]);
            }
        }
        if (m_haveSlopes) {
            // The cell's slope covers its whole footprint, so the part for the pixels just
            // measured is taken off again. If the slopes say -5 in all and -4 nearby, and the
            // pixels nearby measure -3, the result is -3 - 5 + 4 = -4.
            const std::array<float, 3>& whole = m_cellSlopes[std::size_t(d)][std::size_t(cell)];
            sum += delta[0] * whole[0] + delta[1] * whole[1] + delta[2] * whole[2] - nearbySlope;
        }
        changes[std::size_t(d)] = sum;
    }
    return changes;
}

// Makes the change for good: the cell's light, both views, the differences and the totals are kept
// in step. The slopes are left as they are until the next takeSlopes.
void SeenRefinement::change(int cell, const std::array<float, 3>& light)
{
    std::array<float, 3>& now = m_seen.cells[std::size_t(cell)];
    // now is a reference, so the step has to be worked out before the new light overwrites the
    // old.
    const std::array<float, 3> delta{light[0] - now[0], light[1] - now[1], light[2] - now[2]};
    now = light;
    const int side = m_likeness.view().side();
    for (int d = 0; d < kDistances; ++d) {
        // The full reach, unlike in a trial, as what is left out here would stay wrong in the
        // views.
        footprint(cell, d, side, m_window);
        display::LinearPicture& view = m_seen.views[std::size_t(d)];
        std::vector<float>& differences = m_seen.differences[std::size_t(d)];
        double change = 0;
        for (int y = 0; y < m_window.height; ++y) {
            const float* weights = m_window.weights.data() + std::size_t(y) * std::size_t(m_window.width);
            const std::size_t row =
                std::size_t(m_window.y0 + y) * std::size_t(side) + std::size_t(m_window.x0);
            for (int x = 0; x < m_window.width; ++x) {
                const std::size_t p = row + std::size_t(x);
                // The light is updated off the disc too, so the view stays the blurred picture of
                // the cells; only the differences stop at the disc.
                for (int c = 0; c < 3; ++c)
                    view.planes[std::size_t(c)][p] += delta[std::size_t(c)] * weights[x];
                if (!m_likeness.onDisc(p))
                    continue;
                const float difference = display::quickCiede2000(
                    m_likeness.wanted(d, p),
                    display::quickLabOfLight(view.planes[0][p], view.planes[1][p], view.planes[2][p]));
                change += difference - differences[p];
                differences[p] = difference;
            }
        }
        // The total moves by the sum of the pixels' changes and is not added up anew.
        m_seen.totals[std::size_t(d)] += change;
    }
}

// Each pixel's slope, and each cell's: the pixels' blurred as their light is
// (the blur is its own transpose) and summed over the cell's footprint.
void SeenRefinement::takeSlopes()
{
    const int side = m_likeness.view().side();
    for (int d = 0; d < kDistances; ++d) {
        const display::LinearPicture& view = m_seen.views[std::size_t(d)];
        display::LinearPicture& slope = m_pixelSlopes[std::size_t(d)];
        slope.side = side;
        // Pixels off the disc keep slope 0 and so have no say in the slope of a cell.
        for (auto& plane : slope.planes)
            plane.assign(view.planes[0].size(), 0.0f);
        for (std::size_t p = 0; p < view.planes[0].size(); ++p) {
            if (!m_likeness.onDisc(p))
                continue;
            const std::array<float, 3> s = slopeOfDifference(
                m_likeness.wanted(d, p), {view.planes[0][p], view.planes[1][p], view.planes[2][p]},
                m_seen.differences[std::size_t(d)][p]);
            for (int c = 0; c < 3; ++c)
                slope.planes[std::size_t(c)][p] = s[std::size_t(c)];
        }
        // A copy is blurred, because changeOf and promise need the slopes of the single pixels
        // unblurred.
        display::LinearPicture blurred = slope;
        display::blurPicture(blurred, SeenLikeness::kSigmas[std::size_t(d)]);
        std::vector<std::array<float, 3>>& byCell = m_cellSlopes[std::size_t(d)];
        byCell.assign(std::size_t(kCellCount), {0, 0, 0});
        // A cell's slope estimates how the total at this distance changes for one unit more light
        // in a channel.
        for (int a = 0; a < kCellCount; ++a)
            for (const auto& share : m_likeness.coverage(a))
                for (int c = 0; c < 3; ++c)
                    byCell[std::size_t(a)][std::size_t(c)] +=
                        share.share * blurred.planes[std::size_t(c)][std::size_t(share.pixel)];
    }
    // From here on changeOf may look at a narrow window and leave the rest to the slopes.
    m_haveSlopes = true;
}

// Where each cell's blurred light peaks: the pixel it covers most and the
// share of its light that pixel gets at either distance.
struct SeenRefinement::Peak {
    std::size_t pixel = 0;
    std::array<float, kDistances> weight{};
};

const std::vector<SeenRefinement::Peak>& SeenRefinement::peaks() const
{
    // One table serves all objects. That holds because coverage and kernels come from the one
    // shared judging view and do not depend on the picture.
    static const std::vector<Peak> table = [this] {
        std::vector<Peak> peaks;
        peaks.resize(std::size_t(kCellCount));
        const int side = m_likeness.view().side();
        for (int a = 0; a < kCellCount; ++a) {
            const auto& coverage = m_likeness.coverage(a);
            // A cell that covers no pixel keeps weight 0. Its slopes are 0 as well, so run never
            // makes it a candidate.
            if (coverage.empty())
                continue;
            const auto centre =
                *std::max_element(coverage.begin(), coverage.end(),
                                  [](const auto& x, const auto& y) { return x.share < y.share; });
            Peak& peak = peaks[std::size_t(a)];
            peak.pixel = std::size_t(centre.pixel);
            for (int d = 0; d < kDistances; ++d) {
                const std::vector<float>& kernel = m_likeness.kernel(d);
                const int reach = int(kernel.size() / 2);
                // The peak pixel also receives light from the cell's other covered pixels, each by
                // its distance in x and y, as long as the kernel reaches that far.
                for (const auto& share : coverage) {
                    const int dx = share.pixel % side - centre.pixel % side;
                    const int dy = share.pixel / side - centre.pixel / side;
                    if (std::abs(dx) <= reach && std::abs(dy) <= reach)
                        peak.weight[std::size_t(d)] +=
                            share.share * kernel[std::size_t(dx + reach)] * kernel[std::size_t(dy + reach)];
                }
            }
        }
        return peaks;
    }();
    return table;
}

// What flipping one channel of a cell promises: the slopes' first-order
// change, corrected by how far the change at the cell's peak pixel, taken
// anew, falls short of its slope's there (a lit cell's step of light is
// far beyond where a slope holds), counted over about the area of the
// blur's spot.
float SeenRefinement::promise(int cell, int channel, float firstOrder) const
{
    const Peak& peak = peaks()[std::size_t(cell)];
    const std::size_t p = peak.pixel;
    // A flip takes a lit channel to 0 and a dark one to 1, so the step is a whole unit either way.
    const float delta = m_seen.cells[std::size_t(cell)][std::size_t(channel)] > 0.5f ? -1.0f : 1.0f;
    float correction = 0;
    for (int d = 0; d < kDistances; ++d) {
        const display::LinearPicture& view = m_seen.views[std::size_t(d)];
        std::array<float, 3> shown{view.planes[0][p], view.planes[1][p], view.planes[2][p]};
        const float step = delta * peak.weight[std::size_t(d)];
        shown[std::size_t(channel)] += step;
        const float taken = display::quickCiede2000(m_likeness.wanted(d, p),
                                                    display::quickLabOfLight(shown[0], shown[1], shown[2])) -
                            m_seen.differences[std::size_t(d)][p];
        // What the slope claims for the same step at the same pixel; only the gap between this and
        // the measured change is added.
        const float sloped = step * m_pixelSlopes[std::size_t(d)].planes[std::size_t(channel)][p];
        const float sigma = float(SeenLikeness::kSigmas[std::size_t(d)]);
        // The area is pi times sigma squared. With a sigma of 2.5 that is about 19.6 pixels, so a
        // peak that changes by -1.0 where the slope said -1.5 adds about 9.8 at weight 1.
        correction +=
            SeenLikeness::kWeights[std::size_t(d)] * float(display::kPi) * sigma * sigma * (taken - sloped);
    }
    return firstOrder + correction;
}

// Works in rounds: fresh slopes, a list of promising flips, then tryChanges on the best. trials
// limits the flips tried, whether or not they pay, and the result counts the changes kept, so a
// cell changed twice counts twice.
int SeenRefinement::run(int trials, int trialsPerRound)
{
    // How many times the round's trials are looked at more closely than
    // by their slopes.
    constexpr int kShortList = 4;
    // The channels of each cell already tried in vain, as bits; a cell that
    // changes is tried afresh.
    std::vector<std::uint8_t> tried(std::size_t(kCellCount), 0);
    int changed = 0;
    while (trials > 0) {
        // The changes of the last round have made its slopes stale.
        takeSlopes();
        // The most promising by their slopes alone, then those by what
        // their peaks add.
        std::vector<Candidate> candidates;
        for (int a = 0; a < kCellCount; ++a) {
            const std::array<float, 3>& light = m_seen.cells[std::size_t(a)];
            for (int c = 0; c < 3; ++c) {
                if (tried[std::size_t(a)] & (1 << c))
                    continue;
                // The slope is per unit of added light, so it changes sign for a lit channel,
                // which a flip would darken.
                float firstOrder = 0;
                for (int d = 0; d < kDistances; ++d)
                    firstOrder += SeenLikeness::kWeights[std::size_t(d)] *
                                  (light[std::size_t(c)] > 0.5f ? -1.0f : 1.0f) *
                                  m_cellSlopes[std::size_t(d)][std::size_t(a)][std::size_t(c)];
                // Only flips that should lower the difference go on.
                if (firstOrder < 0)
                    candidates.push_back({firstOrder, a, c});
            }
        }
        // Ties are settled by cell and channel, so the choice does not depend on how the library
        // orders equal elements.
        const auto byPromise = [](const Candidate& x, const Candidate& y) {
            return x.promise < y.promise || (x.promise == y.promise && x.cell < y.cell) ||
                   (x.promise == y.promise && x.cell == y.cell && x.channel < y.channel);
        };
        // With 50 trials to a round, the best 200 by slope get the closer look.
        const std::size_t shortList = std::min(candidates.size(), std::size_t(kShortList * trialsPerRound));
        // Only the split between the best and the rest is needed here, not their order. When all
        // candidates fit the list, the position is the end and nothing is moved.
        std::nth_element(candidates.begin(), candidates.begin() + std::ptrdiff_t(shortList), candidates.end(),
                         byPromise);
        candidates.resize(shortList);
        // The better estimate replaces the first one, which promise needs as its input.
        for (Candidate& candidate : candidates)
            candidate.promise = promise(candidate.cell, candidate.channel, candidate.promise);
        // Written as not below 0, so a promise that is not a number is dropped as well.
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [](const Candidate& x) { return !(x.promise < 0); }),
                         candidates.end());
        const std::size_t kept =
            std::min({candidates.size(), std::size_t(trialsPerRound), std::size_t(trials)});
        // Ends the search before the trials are used up, once no flip promises anything.
        if (kept == 0)
            break;
        // The best are tried first, since each change kept alters what the later ones are measured
        // against.
        std::partial_sort(candidates.begin(), candidates.begin() + std::ptrdiff_t(kept), candidates.end(),
                          byPromise);
        std::vector<std::array<int, 2>> moves;
        for (std::size_t i = 0; i < kept; ++i) {
            // The channel becomes a bit: channel 2 gives mask 4. Two channels of one cell are two
            // separate moves.
            moves.push_back({candidates[i].cell, 1 << candidates[i].channel});
            tried[std::size_t(candidates[i].cell)] |= std::uint8_t(1 << candidates[i].channel);
        }
        // At least one trial is spent in each round, so the loop ends.
        trials -= int(kept);
        const std::vector<int> changedCells = tryChanges(moves);
        // After a change the cell's other channels face a different light, so earlier refusals no
        // longer hold.
        for (const int cell : changedCells)
            tried[std::size_t(cell)] = 0;
        changed += int(changedCells.size());
    }
    return changed;
}

// Whether a change lowers the difference at both distances and leaves
// each within the bound.
bool SeenRefinement::pays(const std::array<double, kDistances>& changes) const
{
    double weighed = 0;
    for (int d = 0; d < kDistances; ++d) {
        // Each distance must hold on its own: changes of -3 and +0.1 are refused although their
        // weighted sum is negative. A total above its bound is accepted only if the change brings
        // it down to the bound.
        if (changes[std::size_t(d)] > 0 ||
            m_seen.totals[std::size_t(d)] + changes[std::size_t(d)] > m_bound[std::size_t(d)])
            return false;
        weighed += SeenLikeness::kWeights[std::size_t(d)] * changes[std::size_t(d)];
    }
    // Strictly below 0, so a flip that changes nothing is refused.
    return weighed < 0;
}

std::vector<int> SeenRefinement::tryChanges(const std::vector<std::array<int, 2>>& moves)
{
    // A glance close around the cell first, which turns most trials down,
    // then a wider look; beyond each the slopes (pixels, in the view's
    // scale, at each distance).
    constexpr std::array<int, kDistances> kGlance{3, 2};
    constexpr std::array<int, kDistances> kLook{5, 3};
    std::vector<int> changed;
    for (const auto& [cell, mask] : moves) {
        // Read for each move, as an earlier move in the list may have changed the same cell.
        std::array<float, 3> light = m_seen.cells[std::size_t(cell)];
        for (int c = 0; c < 3; ++c)
            if (mask & (1 << c))
                light[std::size_t(c)] = light[std::size_t(c)] > 0.5f ? 0.0f : 1.0f;
        // Without slopes changeOf takes the full reach whatever radius it is given, so a glance
        // would only do the work of the look twice.
        if (m_haveSlopes && !pays(changeOf(cell, light, kGlance)))
            continue;
        if (!pays(changeOf(cell, light, kLook)))
            continue;
        // The look leaves the blur's far reach to the slopes: a change it
        // let through that, taken whole, does not pay is taken back.
        const std::array<double, kDistances> before = m_seen.totals;
        const std::array<float, 3> was = m_seen.cells[std::size_t(cell)];
        change(cell, light);
        const std::array<double, kDistances> after = m_seen.totals;
        // pays adds the changes to the current totals, so the old totals are put back while it
        // judges. From 100 to 96 it must check 100 - 4; with the new total in place it would check
        // 92 against the bound.
        m_seen.totals = before;
        const bool paid = pays({after[0] - before[0], after[1] - before[1]});
        m_seen.totals = after;
        if (!paid) {
            // The opposite step restores the cell and, up to rounding, its views and totals.
            change(cell, was);
            continue;
        }
        // A cell is listed once for each of its moves that was kept.
        changed.push_back(cell);
    }
    return changed;
}

void SeenRefinement::write(PointColorTable& PointColor) const
{
    // The lights are compared exactly, and the lowest colour number that matches is taken. A cell
    // whose light equals none of the eight colours keeps the entry that PointColor came with.
    for (int a = 0; a < kCellCount; ++a)
        for (int colour = 0; colour < 8; ++colour)
            if (display::lightOfColour(colour) == m_seen.cells[std::size_t(a)]) {
                PointColor[std::size_t(kFirstCell + a)] = std::uint8_t(colour);
                break;
            }
}

}  // namespace whirlan::editor
