// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/cellfootprint.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

namespace whirlan::display {

// How far a viewer stands, as the blur their eye gives the display: a
// Gaussian of this sigma in canvas pixels. One ring pitch by default, a
// viewer a few steps away.
inline constexpr double kDefaultViewingSigma = kRingPitch;

// The view reaches this far from the centre, in canvas pixels: the disc and
// a margin for the light the blur spreads beyond it.
inline constexpr double kViewRadius = kOuterRadius + 40.0;

// A picture in linear light, one plane a channel (red, green, blue), row by
// row, `side` pixels square, 0 for dark and 1 for full light.
struct LinearPicture {
    int side = 0;
    std::array<std::vector<float>, 3> planes;

    float at(int channel, int x, int y) const
    {
        return planes[std::size_t(channel)][std::size_t(y) * std::size_t(side) + std::size_t(x)];
    }
};

// The spinning display as a viewer sees it: each cell's light spread over
// its ring band and sector arc on black, the three LEDs mixed, blurred in
// linear light by the viewing distance, then encoded to sRGB. The view
// measures `scale` pixels per canvas pixel (1 for the canvas's own size); at
// a smaller scale each pixel takes the mean over a few points of its area,
// so the light of narrow inner cells is not lost between the pixels.
class AsSeenView {
public:
    explicit AsSeenView(double scale = 1.0);

    double scale() const { return m_scale; }
    int side() const { return m_side; }
    // The display's centre, at the middle of the middle pixel.
    int centre() const { return m_centre; }

    // Whether any cell lights the pixel.
    bool onDisc(int x, int y) const;

    // The cells' light over their footprints, before any blur.
    LinearPicture footprints(const CellLights& light) const;
    // The footprints blurred for a viewer whose eye blurs by a Gaussian of
    // sigma canvas pixels; 0 leaves them sharp.
    LinearPicture seen(const CellLights& light, double sigma) const;
    // That, encoded to sRGB.
    QImage image(const CellLights& light, double sigma) const;

    // The pixels each cell lights (y * side + x) and the share of each
    // pixel's area it covers, indexed as CellLights: what footprints()
    // spreads a cell's light over.
    struct PixelShare {
        std::int32_t pixel;
        float share;
    };
    std::vector<std::vector<PixelShare>> cellCoverage() const;

private:
    double m_scale = 1.0;
    int m_side = 0;
    int m_centre = 0;
    int m_samplesAcross = 1;
    // The cell of each point of each pixel, -1 where no cell lies.
    std::vector<std::int16_t> m_cells;
};

// Blurs every plane by a Gaussian of sigma pixels, the light beyond the edge
// taken as dark; the light within the picture stays what it was, but for what
// the blur carries over the edge.
void blurPicture(LinearPicture& picture, double sigmaPixels);

// The weights blurPicture takes along each axis, from -radius to radius
// (size 2 radius + 1), summing to 1; a single 1 for a sigma too small to
// blur.
std::vector<float> blurKernel(double sigmaPixels);

// The picture in 8-bit sRGB, opaque.
QImage encodePicture(const LinearPicture& picture);

// How much two points' light overlaps under the blur of sigma: the
// integral over the plane of two Gaussians centred on them, a Gaussian of
// sigma * sqrt(2) of their distance. The error of a picture as seen is the
// sum of the errors of every two of its points weighted by this.
double blurOverlap(double squaredDistance, double sigma);

}  // namespace whirlan::display
