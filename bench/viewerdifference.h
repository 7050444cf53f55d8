// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/dither.h"
#include "editor/core/geometry.h"
#include "editor/core/model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace bench {

// How different a picture of the eight colours looks from the ideal 24-bit
// display of the same cells, to a viewer whose eye blurs both with a Gaussian
// of sigma canvas pixels: the mean CIEDE2000 over the cells' disc. Every cell
// fills its ring band (between the grid circles) for its sector (between the
// grid lines), as the spinning bar lights it.
class ViewerDifference {
public:
    ViewerDifference() : m_cells(std::size_t(kSide * kSide), -1)
    {
        constexpr double sectorAngle = 2.0 * 3.14159265358979323846 / whirlan::editor::kSectorCount;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const double dx = x - kMargin;
                const double dy = y - kMargin;
                const double r = std::hypot(dx, dy);
                const int ring =
                    int(std::floor((r - whirlan::editor::kInnerRadius) / whirlan::editor::kRingPitch));
                if (r < whirlan::editor::kInnerRadius || ring >= whirlan::editor::kRingCount)
                    continue;
                double angle = std::atan2(dy, dx);
                if (angle < 0)
                    angle += 2.0 * 3.14159265358979323846;
                const int sector = std::min(int(angle / sectorAngle), whirlan::editor::kSectorCount - 1);
                m_cells[std::size_t(y * kSide + x)] = ring * whirlan::editor::kSectorCount + sector;
            }
    }

    double difference(const whirlan::editor::CellLight& ideal,
                      const whirlan::editor::PointColorTable& PointColor, double sigma) const
    {
        Planes shown;
        Planes wanted;
        for (int c = 0; c < 3; ++c) {
            shown[std::size_t(c)].assign(m_cells.size(), 0.f);
            wanted[std::size_t(c)].assign(m_cells.size(), 0.f);
        }
        for (std::size_t p = 0; p < m_cells.size(); ++p) {
            const int cell = m_cells[p];
            if (cell < 0)
                continue;
            const int colour = PointColor[std::size_t(whirlan::editor::kFirstCell + cell)];
            const std::array<int, 3> lit = litChannels(colour);
            for (int c = 0; c < 3; ++c) {
                shown[std::size_t(c)][p] = float(lit[std::size_t(c)]);
                wanted[std::size_t(c)][p] =
                    float(ideal[std::size_t(cell)][std::size_t(c)]) / float(whirlan::editor::kFullLight);
            }
        }
        blur(shown, sigma);
        blur(wanted, sigma);
        double sum = 0;
        long count = 0;
        for (std::size_t p = 0; p < m_cells.size(); ++p) {
            if (m_cells[p] < 0)
                continue;
            sum += ciede2000(lab(shown[0][p], shown[1][p], shown[2][p]),
                             lab(wanted[0][p], wanted[1][p], wanted[2][p]));
            ++count;
        }
        return sum / double(count);
    }

private:
    static constexpr int kMargin = whirlan::editor::kGridOuterRadius + 40;
    static constexpr int kSide = 2 * kMargin + 1;
    using Planes = std::array<std::vector<float>, 3>;
    struct Lab {
        double L, a, b;
    };

    static std::array<int, 3> litChannels(int colour)
    {
        switch (colour) {
        case 1:
            return {1, 0, 0};
        case 2:
            return {1, 1, 0};
        case 3:
            return {0, 1, 0};
        case 4:
            return {0, 1, 1};
        case 5:
            return {0, 0, 1};
        case 6:
            return {1, 0, 1};
        case 7:
            return {1, 1, 1};
        default:
            return {0, 0, 0};
        }
    }

    static void blur(Planes& planes, double sigma)
    {
        const int radius = int(std::ceil(4 * sigma));
        std::vector<float> kernel(std::size_t(2 * radius + 1));
        double total = 0;
        for (int i = -radius; i <= radius; ++i)
            total += kernel[std::size_t(i + radius)] = float(std::exp(-i * i / (2 * sigma * sigma)));
        for (float& k : kernel)
            k = float(k / total);
        std::vector<float> line(static_cast<std::size_t>(kSide));
        for (std::vector<float>& plane : planes) {
            for (int pass = 0; pass < 2; ++pass) {
                for (int j = 0; j < kSide; ++j) {
                    const auto at = [&](int i) -> float& {
                        return pass == 0 ? plane[std::size_t(j * kSide + i)]
                                         : plane[std::size_t(i * kSide + j)];
                    };
                    for (int i = 0; i < kSide; ++i) {
                        float s = 0;
                        for (int t = std::max(0, i - radius); t <= std::min(kSide - 1, i + radius); ++t)
                            s += kernel[std::size_t(t - i + radius)] * at(t);
                        line[std::size_t(i)] = s;
                    }
                    for (int i = 0; i < kSide; ++i)
                        at(i) = line[std::size_t(i)];
                }
            }
        }
    }

    // Linear sRGB (D65) to CIE L*a*b*.
    static Lab lab(double r, double g, double b)
    {
        const double X = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
        const double Y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
        const double Z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
        const auto f = [](double t) {
            return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
        };
        const double fx = f(X), fy = f(Y), fz = f(Z);
        return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
    }

    static double ciede2000(Lab p, Lab q)
    {
        constexpr double pi = 3.14159265358979323846;
        const auto degrees = [&](double radians) { return radians * 180.0 / pi; };
        const auto radians = [&](double deg) { return deg * pi / 180.0; };
        const double C1 = std::hypot(p.a, p.b), C2 = std::hypot(q.a, q.b);
        const double Cm = (C1 + C2) / 2;
        const double G = 0.5 * (1 - std::sqrt(std::pow(Cm, 7) / (std::pow(Cm, 7) + std::pow(25.0, 7))));
        const double a1 = (1 + G) * p.a, a2 = (1 + G) * q.a;
        const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
        const auto hue = [&](double b, double a) {
            if (a == 0 && b == 0)
                return 0.0;
            double h = degrees(std::atan2(b, a));
            return h < 0 ? h + 360 : h;
        };
        const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
        const double dL = q.L - p.L;
        const double dC = c2 - c1;
        double dh = 0;
        if (c1 * c2 != 0) {
            dh = h2 - h1;
            if (dh > 180)
                dh -= 360;
            else if (dh < -180)
                dh += 360;
        }
        const double dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));
        const double Lm = (p.L + q.L) / 2;
        const double cm = (c1 + c2) / 2;
        double hm = h1 + h2;
        if (c1 * c2 != 0) {
            if (std::abs(h1 - h2) <= 180)
                hm = (h1 + h2) / 2;
            else
                hm = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
        }
        const double T = 1 - 0.17 * std::cos(radians(hm - 30)) + 0.24 * std::cos(radians(2 * hm)) +
                         0.32 * std::cos(radians(3 * hm + 6)) - 0.20 * std::cos(radians(4 * hm - 63));
        const double dTheta = 30 * std::exp(-((hm - 275) / 25) * ((hm - 275) / 25));
        const double Rc = 2 * std::sqrt(std::pow(cm, 7) / (std::pow(cm, 7) + std::pow(25.0, 7)));
        const double Sl = 1 + 0.015 * (Lm - 50) * (Lm - 50) / std::sqrt(20 + (Lm - 50) * (Lm - 50));
        const double Sc = 1 + 0.045 * cm;
        const double Sh = 1 + 0.015 * cm * T;
        const double Rt = -std::sin(radians(2 * dTheta)) * Rc;
        return std::sqrt((dL / Sl) * (dL / Sl) + (dC / Sc) * (dC / Sc) + (dH / Sh) * (dH / Sh) +
                         Rt * (dC / Sc) * (dH / Sh));
    }

    std::vector<int> m_cells;  // the cell at each pixel of the disc's square, -1 outside the disc
};

}  // namespace bench
