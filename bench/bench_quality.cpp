// SPDX-License-Identifier: GPL-3.0-or-later
// How much a traced photograph looks like itself on the spinning display.
// Each picture is seen through the display view (every cell fills its ring
// band for its sector, blurred in linear light as a viewer sees it: a
// Gaussian of sigma 10 canvas pixels, one ring pitch, and of 5 for a closer
// viewer), and so is the ideal 24-bit display of the same cells (the mean of
// the four pixels Trace reads for each); the two are compared with
// CIEDE2000, averaged over the disc. Printed for the plain trace, the
// dithered one and the nearest colour of each cell, over two halves: the
// photographs the dither may be tuned on (the ones the bench makes, Debian's
// scikit-image samples in build/photos from scripts/bench-photos.sh, and
// build/quality-photos/tuning) and those it never is
// (build/quality-photos/held-out; both from scripts/bench-quality-photos.sh).
//
//   bench_quality [-j N] [TUNING_FOLDER... --held-out HELD_OUT_FOLDER...]
#include "bench/viewerdifference.h"
#include "editor/core/dither.h"
#include "editor/core/placement.h"
#include "editor/core/redraw.h"
#include "editor/core/trace.h"
#include "platform/core/picturefile.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

using namespace whirlan::editor;
namespace platform = whirlan::platform;

namespace {

struct Photograph {
    QString name;
    QImage image;
};

QImage picture(int width, int height, const std::function<QRgb(int, int)>& colourAt)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colourAt(x, y));
    return image;
}

int clampByte(double v)
{
    return std::clamp(int(std::lround(v)), 0, 255);
}

// Pictures with what photographs are made of: smooth gradients, skin tones,
// fine noise; the set the dither was first tuned on.
std::vector<Photograph> madeForTuning()
{
    std::vector<Photograph> made;
    made.push_back({QStringLiteral("made: hue gradient"), picture(800, 600, [](int x, int y) {
                        return QColor::fromHsv(x * 359 / 800, 255, 255 - y * 200 / 600).rgb();
                    })});
    made.push_back({QStringLiteral("made: grey ramp"), picture(800, 600, [](int x, int) {
                        const int v = x * 255 / 799;
                        return qRgb(v, v, v);
                    })});
    made.push_back({QStringLiteral("made: skin tones"), picture(800, 600, [](int x, int y) {
                        const double t =
                            0.5 + 0.25 * std::sin(x / 90.0) + 0.25 * std::cos(y / 70.0 + x / 200.0);
                        return qRgb(int(150 + 95 * t), int(100 + 90 * t), int(80 + 80 * t));
                    })});
    QRandomGenerator random(17);
    made.push_back({QStringLiteral("made: colour noise"), picture(800, 600, [&](int x, int) {
                        const int base = 60 + x / 8;
                        return qRgb(std::clamp(base + int(random.bounded(80)) - 40, 0, 255),
                                    std::clamp(base / 2 + int(random.bounded(80)) - 40, 0, 255),
                                    std::clamp(200 - base / 2 + int(random.bounded(80)) - 40, 0, 255));
                    })});
    return made;
}

// A night sky: a deep blue that darkens upward, stars of a few sizes, a hill
// line in black.
QImage starrySky(quint32 seed)
{
    QRandomGenerator random(seed);
    QImage sky = picture(1024, 768, [](int, int y) {
        const double t = y / 768.0;
        return qRgb(clampByte(4 + 20 * t * t), clampByte(8 + 30 * t * t), clampByte(25 + 60 * t));
    });
    for (int i = 0; i < 900; ++i) {
        const int x = int(random.bounded(1024));
        const int y = int(random.bounded(640));
        const int size = random.bounded(100) < 8 ? 2 : 1;
        const int v = 120 + int(random.bounded(136));
        for (int dy = 0; dy < size; ++dy)
            for (int dx = 0; dx < size; ++dx)
                sky.setPixel(std::min(x + dx, 1023), std::min(y + dy, 767),
                             qRgb(v, v, std::min(255, v + 20)));
    }
    for (int x = 0; x < 1024; ++x)
        for (int y = int(660 + 40 * std::sin(x / 130.0) + 20 * std::sin(x / 37.0)); y < 768; ++y)
            sky.setPixel(x, y, qRgb(0, 0, 0));
    return sky;
}

// Kinds the photographs of the packages lack, for the held-out half.
std::vector<Photograph> madeForHeldOut()
{
    std::vector<Photograph> made;
    made.push_back({QStringLiteral("made: starry sky"), starrySky(5)});
    QRandomGenerator random(29);
    made.push_back({QStringLiteral("made: snow field"), picture(1024, 768, [&](int x, int y) {
                        // Bright snow in blue shadow under a pale sky, with grain.
                        const double drift = 0.5 + 0.5 * std::sin(x / 150.0 + y / 90.0);
                        const double shade = y < 300 ? 0.92 : 0.75 + 0.25 * drift;
                        const int grain = int(random.bounded(12)) - 6;
                        return qRgb(clampByte(255 * shade - 20 * (1 - drift) + grain),
                                    clampByte(255 * shade - 8 * (1 - drift) + grain),
                                    clampByte(255 * std::min(1.0, shade + 0.06) + grain));
                    })});
    made.push_back({QStringLiteral("made: room in low light"), picture(1024, 768, [&](int x, int y) {
                        // A lamp's warm glow in a dark room, a window's blue, sensor noise.
                        const double lamp =
                            180 * std::exp(-(std::pow(x - 300, 2) + std::pow(y - 250, 2)) / 40000.0);
                        const bool window = x > 650 && x < 900 && y > 120 && y < 420;
                        const int noise = int(random.bounded(16)) - 8;
                        return qRgb(clampByte(18 + lamp + (window ? 20 : 0) + noise),
                                    clampByte(12 + 0.7 * lamp + (window ? 30 : 0) + noise),
                                    clampByte(10 + 0.35 * lamp + (window ? 55 : 0) + noise));
                    })});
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

enum Trace { Plain, Dithered, Nearest, kTraces };
constexpr const char* kTraceNames[kTraces] = {"plain", "dither", "nearest"};
constexpr double kSigmas[2] = {10.0, 5.0};

struct Measured {
    QString name;
    double difference[kTraces][2] = {};  // by trace, by sigma
    double ditherMs = 0;
};

class Bench {
public:
    Bench()
        : m_positions(), m_backdrop(readBackdrop(QString::fromUtf8(WHIRLAN_RESOURCES_DIR "/whitebmp.bmp")))
    {
        MakePoints(1, QSize(kClientWidth, kClientHeight), QSize(1, 1), m_positions);
    }

    // The light the ideal display gives each cell: the photograph covering
    // the disc over the backdrop, as "Cover the Disc" places it.
    CellLight lightOf(const QImage& photo, PointColorTable& plain) const
    {
        const QSize size(kClientWidth, kClientHeight);
        const QImage composed = composePhoto(size, kCanvasBackground, m_backdrop, photo,
                                             coverPlacement(photo.size(), centreOf(size)));
        TraceCells(composed, m_positions.PointPos, Thresholds(), plain);
        return cellLightOf(composed, m_positions.PointPos);
    }

    Measured measure(const Photograph& photo) const
    {
        Measured m;
        m.name = photo.name;
        std::array<PointColorTable, kTraces> traced{};
        const CellLight light = lightOf(photo.image, traced[Plain]);
        ditherLight(light, traced[Plain], traced[Dithered]);
        nearestLight(light, traced[Nearest]);
        for (int s = 0; s < 2; ++s) {
            const auto ideal = m_viewer.idealSeen(light, kSigmas[s]);
            for (int t = 0; t < kTraces; ++t)
                m.difference[t][s] = m_viewer.difference(ideal, traced[std::size_t(t)], kSigmas[s]);
        }
        return m;
    }

    double ditherMilliseconds(const Photograph& photo) const
    {
        PointColorTable plain{};
        const CellLight light = lightOf(photo.image, plain);
        PointColorTable dithered{};
        const auto start = std::chrono::steady_clock::now();
        ditherLight(light, plain, dithered);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

private:
    DotPositions m_positions;
    QImage m_backdrop;
    bench::ViewerDifference m_viewer;
};

// Measures the photographs on `jobs` threads; the dither's time after that,
// one photograph at a time, so that no other work shares its core.
std::vector<Measured> measureAll(const Bench& bench, const std::vector<Photograph>& photographs, int jobs)
{
    std::vector<Measured> results(photographs.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < photographs.size(); i = next++)
                results[i] = bench.measure(photographs[i]);
        });
    for (std::thread& worker : workers)
        worker.join();
    for (std::size_t i = 0; i < photographs.size(); ++i)
        results[i].ditherMs = bench.ditherMilliseconds(photographs[i]);
    return results;
}

struct Summary {
    double mean[kTraces][2] = {};
    int worseThanPlain = 0;
    double slowestMs = 0;
};

Summary report(const char* title, const std::vector<Measured>& results)
{
    std::printf("\n%s: %zu photographs\n", title, results.size());
    std::printf("  %-28s %7s %7s %7s   %7s %7s %7s   %9s\n", "photograph", "plain10", "dith10", "near10",
                "plain5", "dith5", "near5", "dither ms");
    Summary summary;
    for (const Measured& m : results) {
        const bool worse = m.difference[Dithered][0] > m.difference[Plain][0] ||
                           m.difference[Dithered][1] > m.difference[Plain][1];
        std::printf("  %-28s %7.2f %7.2f %7.2f   %7.2f %7.2f %7.2f   %9.1f%s\n", qPrintable(m.name.left(28)),
                    m.difference[Plain][0], m.difference[Dithered][0], m.difference[Nearest][0],
                    m.difference[Plain][1], m.difference[Dithered][1], m.difference[Nearest][1], m.ditherMs,
                    worse ? "   WORSE than plain" : "");
        summary.worseThanPlain += worse ? 1 : 0;
        summary.slowestMs = std::max(summary.slowestMs, m.ditherMs);
        for (int t = 0; t < kTraces; ++t)
            for (int s = 0; s < 2; ++s)
                summary.mean[t][s] += m.difference[t][s] / double(results.size());
    }
    std::printf("  %-28s %7.2f %7.2f %7.2f   %7.2f %7.2f %7.2f\n", "mean", summary.mean[Plain][0],
                summary.mean[Dithered][0], summary.mean[Nearest][0], summary.mean[Plain][1],
                summary.mean[Dithered][1], summary.mean[Nearest][1]);
    for (int s = 0; s < 2; ++s) {
        std::vector<const Measured*> order;
        for (const Measured& m : results)
            order.push_back(&m);
        std::sort(order.begin(), order.end(), [s](const Measured* a, const Measured* b) {
            return a->difference[Dithered][s] > b->difference[Dithered][s];
        });
        std::printf("  worst dithered at sigma %2.0f:", kSigmas[s]);
        for (std::size_t i = 0; i < std::min<std::size_t>(3, order.size()); ++i)
            std::printf("%s %s (%.2f)", i ? "," : "", qPrintable(order[i]->name),
                        order[i]->difference[Dithered][s]);
        std::printf("\n");
    }
    return summary;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int jobs = 4;
    QStringList tuningFolders;
    QStringList heldOutFolders;
    bool heldOut = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-j") == 0 && i + 1 < argc) {
            jobs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--held-out") == 0) {
            heldOut = true;
        } else {
            (heldOut ? heldOutFolders : tuningFolders) << QString::fromLocal8Bit(argv[i]);
        }
    }
    const QString build = QString::fromUtf8(WHIRLAN_RESOURCES_DIR "/../build");
    if (tuningFolders.isEmpty() && heldOutFolders.isEmpty()) {
        tuningFolders << build + QStringLiteral("/photos")
                      << build + QStringLiteral("/quality-photos/tuning");
        heldOutFolders << build + QStringLiteral("/quality-photos/held-out");
    }

    std::vector<Photograph> tuning = madeForTuning();
    std::vector<Photograph> held = madeForHeldOut();
    for (const auto& [folders, set] : {std::pair{&tuningFolders, &tuning}, std::pair{&heldOutFolders, &held}})
        for (const QString& folder : *folders) {
            const std::vector<Photograph> found = photographsIn(folder);
            if (found.empty())
                std::printf("bench_quality: no photographs in %s (scripts/bench-photos.sh and "
                            "scripts/bench-quality-photos.sh put them there)\n",
                            qPrintable(folder));
            set->insert(set->end(), found.begin(), found.end());
        }

    const Bench bench;
    std::printf("bench_quality: mean CIEDE2000 over the disc against the ideal display, seen through the "
                "display view at sigma 10 and 5 (cover placement); %s, %s and %s traces\n",
                kTraceNames[Plain], kTraceNames[Dithered], kTraceNames[Nearest]);
    const Summary tuned = report("tuning half", measureAll(bench, tuning, jobs));
    const Summary unseen = report("held-out half (never tuned on)", measureAll(bench, held, jobs));
    std::printf(
        "\ntargets for the dithered trace on the held-out half: at most 2.7 at sigma 10 (%.2f: %s), 8.0 at "
        "sigma 5 (%.2f: %s), never worse than plain on any photograph (%d worse, %d on the tuning half: "
        "%s); the search alone at most %.0f ms a photograph (slowest %.1f)\n",
        unseen.mean[Dithered][0], unseen.mean[Dithered][0] <= 2.7 ? "met" : "missed",
        unseen.mean[Dithered][1], unseen.mean[Dithered][1] <= 8.0 ? "met" : "missed", unseen.worseThanPlain,
        tuned.worseThanPlain, unseen.worseThanPlain + tuned.worseThanPlain == 0 ? "met" : "missed", 150.0,
        std::max(unseen.slowestMs, tuned.slowestMs));
    std::fflush(stdout);
    return 0;
}
