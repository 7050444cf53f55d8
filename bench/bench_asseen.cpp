// SPDX-License-Identifier: GPL-3.0-or-later
// The display view's frame time: one drawing of the "As the Display Shows It"
// window (half the canvas's scale) from a picture with all 8192 cells lit,
// at a few viewing distances, and the converter's full-size drawing.
#include "bench/benchtiming.h"
#include "display/asseen.h"
#include "display/light.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

using namespace whirlan::display;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    auto light = std::make_unique<CellLights>();
    for (int a = 0; a < kCellCount; ++a)
        (*light)[std::size_t(a)] = lightOfColour(1 + (a * 7919 + a / 256) % 7);

    std::printf("bench_asseen: the display view of a picture with all %d cells lit, median of 30 frames\n",
                kCellCount);
    for (const double scale : {0.5, 1.0}) {
        const AsSeenView view(scale);
        for (const double sigma : {5.0, kDefaultViewingSigma, 20.0}) {
            QImage image;
            const double ms = medianMilliseconds(30, [&] { image = view.image(*light, sigma); });
            std::printf("  %-34s %4d px  sigma %4.1f  %7.2f ms%s\n",
                        scale < 1 ? "editor window (half scale)" : "converter (canvas scale)", view.side(),
                        sigma, ms,
                        scale < 1 && sigma == kDefaultViewingSigma ? "   target at most 16 ms a frame" : "");
        }
    }
    return 0;
}
