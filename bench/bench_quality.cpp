// SPDX-License-Identifier: GPL-3.0-or-later
// How much a traced photograph looks like itself on the spinning display.
// Each picture is shown the way the bar lights it (every cell fills its ring
// band for its sector), and so is the ideal 24-bit display of the same cells
// (the mean of the four pixels Trace reads for each). Both are blurred in
// linear light as a viewer a few steps away sees them (a Gaussian of sigma 10
// canvas pixels, one ring pitch, and of 5 for a closer viewer) and compared
// with CIEDE2000, averaged over the disc. Printed for the plain trace and the
// dithered one, for photographs the bench makes and for those in a folder
// (scripts/bench-photos.sh puts Debian's sample photographs in build/photos).
#include "bench/viewerdifference.h"
#include "editor/core/dither.h"
#include "editor/core/placement.h"
#include "editor/core/redraw.h"
#include "editor/core/trace.h"
#include "platform/core/canvas.h"
#include "platform/core/picturefile.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace whirlan::editor;
namespace platform = whirlan::platform;

namespace {

struct Photograph {
    QString name;
    QImage image;
};

// Pictures with what photographs are made of: smooth gradients, skin tones,
// fine noise.
std::vector<Photograph> madePhotographs()
{
    std::vector<Photograph> made;
    QImage gradient(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y,
                              QColor::fromHsv(x * 359 / gradient.width(), 255, 255 - y * 200 / 600).rgb());
    made.push_back({QStringLiteral("made: hue gradient"), gradient});

    QImage grey(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const int v = x * 255 / (grey.width() - 1);
            grey.setPixel(x, y, qRgb(v, v, v));
        }
    made.push_back({QStringLiteral("made: grey ramp"), grey});

    QImage skin(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < skin.height(); ++y)
        for (int x = 0; x < skin.width(); ++x) {
            const double t = 0.5 + 0.25 * std::sin(x / 90.0) + 0.25 * std::cos(y / 70.0 + x / 200.0);
            skin.setPixel(x, y, qRgb(int(150 + 95 * t), int(100 + 90 * t), int(80 + 80 * t)));
        }
    made.push_back({QStringLiteral("made: skin tones"), skin});

    QRandomGenerator random(17);
    QImage noise(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            const int base = 60 + x / 8;
            noise.setPixel(x, y,
                           qRgb(std::clamp(base + int(random.bounded(80)) - 40, 0, 255),
                                std::clamp(base / 2 + int(random.bounded(80)) - 40, 0, 255),
                                std::clamp(200 - base / 2 + int(random.bounded(80)) - 40, 0, 255)));
        }
    made.push_back({QStringLiteral("made: colour noise"), noise});
    return made;
}

std::vector<Photograph> photographsIn(const QString& folder)
{
    std::vector<Photograph> found;
    const QStringList names = QDir(folder).entryList(
        {QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QImage image;
        if (!platform::loadPicture(QDir(folder).filePath(name), image))
            found.push_back({name, image});
    }
    return found;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QString::fromUtf8(WHIRLAN_RESOURCES_DIR "/../build/photos");

    std::vector<Photograph> photographs = madePhotographs();
    const std::vector<Photograph> found = photographsIn(folder);
    photographs.insert(photographs.end(), found.begin(), found.end());
    if (found.empty())
        std::printf("bench_quality: no photographs in %s (scripts/bench-photos.sh puts some there)\n",
                    qPrintable(folder));

    platform::Canvas canvas(kClientWidth, kClientHeight, kCanvasBackground);
    DotPositions positions;
    MakePoints(1, QSize(canvas.width(), canvas.height()), QSize(1, 1), positions);
    const Centre centre = centreOf(QSize(canvas.width(), canvas.height()));
    const QImage backdrop = readBackdrop(QString::fromUtf8(WHIRLAN_RESOURCES_DIR "/whitebmp.bmp"));
    const bench::ViewerDifference viewer;

    std::printf("bench_quality: mean CIEDE2000 over the disc, blurred in linear light (cover placement)\n");
    std::printf("  %-26s %9s %9s   %9s %9s   %8s\n", "photograph", "plain 10", "dither 10", "plain 5",
                "dither 5", "dither ms");
    double sums[4] = {0, 0, 0, 0};
    int worse = 0;
    for (const Photograph& photo : photographs) {
        canvas.clear();
        canvas.paintStretched(backdrop, kBackdropRect);
        canvas.paintStretched(photo.image, coverPlacement(photo.image.size(), centre));
        const CellLight light = cellLightOf(canvas.image(), positions.PointPos);

        PointColorTable plain{};
        TraceCells(canvas, positions.PointPos, Thresholds(), plain);
        PointColorTable dithered{};
        const auto start = std::chrono::steady_clock::now();
        ditherLight(light, dithered);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

        const double p10 = viewer.difference(light, plain, 10.0);
        const double d10 = viewer.difference(light, dithered, 10.0);
        const double p5 = viewer.difference(light, plain, 5.0);
        const double d5 = viewer.difference(light, dithered, 5.0);
        std::printf("  %-26s %9.2f %9.2f   %9.2f %9.2f   %8.1f%s\n", qPrintable(photo.name.left(26)), p10,
                    d10, p5, d5, ms, (d10 > p10 || d5 > p5) ? "   WORSE than plain" : "");
        worse += (d10 > p10 || d5 > p5) ? 1 : 0;
        sums[0] += p10;
        sums[1] += d10;
        sums[2] += p5;
        sums[3] += d5;
    }
    const double n = double(photographs.size());
    std::printf("  %-26s %9.2f %9.2f   %9.2f %9.2f\n", "mean", sums[0] / n, sums[1] / n, sums[2] / n,
                sums[3] / n);
    std::printf(
        "  targets for the dithered trace: at most 2.8 at sigma 10 and 8.8 at sigma 5, never worse than "
        "plain: %s, %s, %s\n",
        sums[1] / n <= 2.8 ? "met" : "missed", sums[3] / n <= 8.8 ? "met" : "missed",
        worse == 0 ? "met" : "missed");
    return 0;
}
