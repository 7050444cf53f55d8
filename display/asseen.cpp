// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/asseen.h"

#include "display/light.h"

#include <algorithm>
#include <cmath>

namespace whirlan::display {

// Turns the light of the display's cells into a picture of the spinning disc. The constructor asks
// cellAt about each sample point once and keeps the answers in m_cells, pixel by pixel with a
// pixel's points together; footprints, onDisc and cellCoverage rely on that order. Light runs from
// footprints through blurPicture to encodePicture and stays linear until that last step, since
// light adds up only in linear values. The scale must be above 0.
AsSeenView::AsSeenView(double scale) : m_scale(scale)
{
    // Rounded up so that the whole radius fits: 380 canvas pixels at scale 0.5 give centre 190 and
    // side 381.
    m_centre = int(std::ceil(kViewRadius * scale));
    m_side = 2 * m_centre + 1;
    // Scale 0.5 takes 2 points across a pixel, 0.4 takes 3. The 1e-9 keeps a quotient that
    // rounding left just above a whole number from adding one more.
    m_samplesAcross = std::max(1, int(std::ceil(1.0 / scale - 1e-9)));
    const int n = m_samplesAcross;
    m_cells.resize(std::size_t(m_side) * std::size_t(m_side) * std::size_t(n * n));
    std::size_t i = 0;
    for (int y = 0; y < m_side; ++y)
        for (int x = 0; x < m_side; ++x)
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    // The points are the middles of an n by n grid: with n = 2 they lie 0.25
                    // pixels either side of the pixel's middle. The division turns view pixels
                    // into canvas pixels.
                    const double dx = (x - m_centre + (sx + 0.5) / n - 0.5) / scale;
                    const double dy = (y - m_centre + (sy + 0.5) / n - 0.5) / scale;
                    m_cells[i++] = std::int16_t(cellAt(dx, dy));
                }
}

bool AsSeenView::onDisc(int x, int y) const
{
    const int n = m_samplesAcross * m_samplesAcross;
    const std::size_t first = (std::size_t(y) * std::size_t(m_side) + std::size_t(x)) * std::size_t(n);
    return std::any_of(m_cells.begin() + std::ptrdiff_t(first), m_cells.begin() + std::ptrdiff_t(first) + n,
                       [](std::int16_t cell) { return cell >= 0; });
}

LinearPicture AsSeenView::footprints(const CellLights& light) const
{
    LinearPicture picture;
    picture.side = m_side;
    const std::size_t pixels = std::size_t(m_side) * std::size_t(m_side);
    for (auto& plane : picture.planes)
        plane.assign(pixels, 0.0f);
    const int n = m_samplesAcross * m_samplesAcross;
    const float share = 1.0f / float(n);
    const std::int16_t* cells = m_cells.data();
    for (std::size_t p = 0; p < pixels; ++p) {
        float sum[3] = {0, 0, 0};
        for (int s = 0; s < n; ++s) {
            const int cell = cells[s];
            // A point off the cells adds no light but still counts in the share, so a pixel with
            // one of its 4 points on a cell gets a quarter of that cell's light.
            if (cell < 0)
                continue;
            const auto& l = light[std::size_t(cell)];
            sum[0] += l[0];
            sum[1] += l[1];
            sum[2] += l[2];
        }
        cells += n;
        for (int c = 0; c < 3; ++c)
            picture.planes[std::size_t(c)][p] = sum[c] * share;
    }
    return picture;
}

LinearPicture AsSeenView::seen(const CellLights& light, double sigma) const
{
    LinearPicture picture = footprints(light);
    // The blur works in view pixels: a sigma of 10 canvas pixels at scale 0.5 becomes 5.
    blurPicture(picture, sigma * m_scale);
    return picture;
}

QImage AsSeenView::image(const CellLights& light, double sigma) const
{
    return encodePicture(seen(light, sigma));
}

std::vector<std::vector<AsSeenView::PixelShare>> AsSeenView::cellCoverage() const
{
    std::vector<std::vector<PixelShare>> coverage;
    coverage.resize(std::size_t(kCellCount));
    const int n = m_samplesAcross * m_samplesAcross;
    const float share = 1.0f / float(n);
    const std::size_t pixels = std::size_t(m_side) * std::size_t(m_side);
    for (std::size_t p = 0; p < pixels; ++p)
        for (int s = 0; s < n; ++s) {
            const int cell = m_cells[p * std::size_t(n) + std::size_t(s)];
            if (cell < 0)
                continue;
            std::vector<PixelShare>& shares = coverage[std::size_t(cell)];
            // Pixels come in rising order, so an entry the cell already has for this pixel is its
            // last one, even where the points alternate between cells. Three points of 4 make one
            // entry of 0.75.
            if (!shares.empty() && shares.back().pixel == std::int32_t(p))
                shares.back().share += share;
            else
                shares.push_back({std::int32_t(p), share});
        }
    return coverage;
}

std::vector<float> blurKernel(double sigmaPixels)
{
    if (!(sigmaPixels > 0.05))
        return {1.0f};
    const int radius = int(std::ceil(4 * sigmaPixels));
    std::vector<float> kernel(std::size_t(2 * radius + 1));
    double total = 0;
    for (int i = -radius; i <= radius; ++i)
        total += kernel[std::size_t(i + radius)] = float(std::exp(-i * i / (2 * sigmaPixels * sigmaPixels)));
    // The tails are cut at 4 sigma, so the weights are divided by their own total to sum to 1.
    for (float& k : kernel)
        k = float(k / total);
    return kernel;
}

void blurPicture(LinearPicture& picture, double sigmaPixels)
{
    if (!(sigmaPixels > 0.05))
        return;
    const std::vector<float> kernel = blurKernel(sigmaPixels);
    const int radius = int(kernel.size() / 2);

    // Each pass adds the shifted rows (or columns) times their weight, a
    // loop the compiler runs over several pixels at once.
    const int side = picture.side;
    std::vector<float> across(std::size_t(side) * std::size_t(side));
    for (std::vector<float>& plane : picture.planes) {
        std::fill(across.begin(), across.end(), 0.0f);
        for (int y = 0; y < side; ++y) {
            const float* in = plane.data() + std::size_t(y) * std::size_t(side);
            float* out = across.data() + std::size_t(y) * std::size_t(side);
            for (int t = -radius; t <= radius; ++t) {
                const float k = kernel[std::size_t(t + radius)];
                // These bounds keep x + t inside the row: t = -2 starts at x = 2, and t = 3 stops
                // 3 pixels early.
                const int from = std::max(0, -t);
                const int to = std::min(side, side - t);
                for (int x = from; x < to; ++x)
                    out[x] += k * in[x + t];
            }
        }
        // The row pass is held in across by now; the column pass adds into the plane, so its old
        // values must go first.
        std::fill(plane.begin(), plane.end(), 0.0f);
        for (int y = 0; y < side; ++y) {
            float* out = plane.data() + std::size_t(y) * std::size_t(side);
            const int from = std::max(0, y - radius);
            const int to = std::min(side - 1, y + radius);
            for (int v = from; v <= to; ++v) {
                const float k = kernel[std::size_t(v - y + radius)];
                const float* in = across.data() + std::size_t(v) * std::size_t(side);
                for (int x = 0; x < side; ++x)
                    out[x] += k * in[x];
            }
        }
    }
}

QImage encodePicture(const LinearPicture& picture)
{
    QImage image(picture.side, picture.side, QImage::Format_RGB32);
    for (int y = 0; y < picture.side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::size_t row = std::size_t(y) * std::size_t(picture.side);
        for (int x = 0; x < picture.side; ++x)
            line[x] = qRgb(srgbOfLight(picture.planes[0][row + std::size_t(x)]),
                           srgbOfLight(picture.planes[1][row + std::size_t(x)]),
                           srgbOfLight(picture.planes[2][row + std::size_t(x)]));
    }
    return image;
}

// Two Gaussians of variance sigma squared combine into one of twice that variance, hence 4 where a
// single one has 2. The sigma must be above 0.
double blurOverlap(double squaredDistance, double sigma)
{
    return std::exp(-squaredDistance / (4.0 * sigma * sigma)) / (4.0 * kPi * sigma * sigma);
}

}  // namespace whirlan::display
