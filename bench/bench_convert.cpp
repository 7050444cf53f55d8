// SPDX-License-Identifier: GPL-3.0-or-later
// Times whirlan-convert's trace over 64 photographs of 1024 x 768 that it
// makes itself: the whole batch (decode, place, sample, write) on one core and
// on all of them, and one photograph's trace on one core.
#include "bench/benchtiming.h"
#include "convert/batch.h"
#include "convert/conversions.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr int kPhotos = 64;

// A photograph-like picture: smooth colour fields with grain, different for
// every seed, saved as a JPEG as a camera would.
bool makePhoto(const QString& path, std::uint32_t seed)
{
    QRandomGenerator random(seed);
    QImage photo(1024, 768, QImage::Format_RGB32);
    const int phase = int(random.bounded(256));
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int grain = int(random.bounded(24));
            line[x] = qRgb((x / 4 + phase + grain) & 255, (y / 3 + grain) & 255, ((x + y) / 7 + phase) & 255);
        }
    }
    return photo.save(path, "JPG");
}

double batchSeconds(const QList<whirlan::convert::Job>& jobs, const whirlan::convert::Conversion& trace,
                    int threads)
{
    const auto start = std::chrono::steady_clock::now();
    const whirlan::convert::BatchResult result =
        whirlan::convert::runBatch(jobs, trace, threads, [](const QString&) {});
    const auto end = std::chrono::steady_clock::now();
    if (result.failed != 0)
        std::fprintf(stderr, "bench_convert: %d photographs failed\n", result.failed);
    return std::chrono::duration<double>(end - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double decodeSeconds(const std::vector<QByteArray>& encoded, int threads)
{
    std::atomic<std::size_t> next{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < encoded.size(); i = next++)
                QImage::fromData(encoded[i], "JPG");
        });
    for (std::thread& worker : workers)
        worker.join();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int cores = std::max(1, QThread::idealThreadCount());

    QTemporaryDir folder;
    QList<whirlan::convert::Job> jobs;
    for (int i = 0; i < kPhotos; ++i) {
        const QString photo = folder.filePath(QStringLiteral("photo%1.jpg").arg(i));
        if (!makePhoto(photo, std::uint32_t(i + 1))) {
            std::fprintf(stderr, "bench_convert: cannot write %s\n", qPrintable(photo));
            return 1;
        }
        jobs.append(
            {photo, folder.filePath(QStringLiteral("photo%1.pov").arg(i)), QString(), QString(), QString()});
    }
    whirlan::convert::TraceSettings settings;
    settings.backdropFile = QString::fromUtf8(WHIRLAN_RESOURCES_DIR "/whitebmp.bmp");
    const whirlan::convert::Conversion trace = [&settings](const QString& input,
                                                           whirlan::convert::Workspace& workspace) {
        return whirlan::convert::tracePhotograph(input, settings, workspace);
    };

    // One photograph on a warm workspace: decode, place over the backdrop, sample.
    whirlan::convert::Workspace workspace;
    int next = 0;
    const double onePhoto = medianMilliseconds(kPhotos, [&] {
        whirlan::convert::tracePhotograph(jobs[next++ % kPhotos].input, settings, workspace);
    });

    // The batches side by side, each the median of five runs.
    constexpr int kRuns = 5;
    std::vector<double> oneCore;
    std::vector<double> allCores;
    for (int run = 0; run < kRuns; ++run) {
        oneCore.push_back(batchSeconds(jobs, trace, 1));
        allCores.push_back(batchSeconds(jobs, trace, cores));
    }
    const double oneRate = kPhotos / median(oneCore);
    const double allRate = kPhotos / median(allCores);

    // What the machine gives for the trace's largest part alone: the same
    // photographs decoded from memory, one thread against all of them.
    std::vector<QByteArray> encoded;
    for (const whirlan::convert::Job& job : jobs) {
        QFile file(job.input);
        encoded.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    std::vector<double> decodeOne;
    std::vector<double> decodeAll;
    for (int run = 0; run < kRuns; ++run) {
        decodeOne.push_back(decodeSeconds(encoded, 1));
        decodeAll.push_back(decodeSeconds(encoded, cores));
    }
    const double decodeScaling = median(decodeOne) / median(decodeAll);

    std::printf("bench_convert: trace of %d photographs of 1024 x 768 (JPEG), median of %d runs\n", kPhotos,
                kRuns);
    std::printf("  one photograph, one core            %8.2f ms   target at most 15 ms\n", onePhoto);
    std::printf("  batch on 1 core                     %8.1f photos/s\n", oneRate);
    std::printf("  batch on all %2d cores               %8.1f photos/s   %.2f x one core\n", cores, allRate,
                allRate / oneRate);
    std::printf("  target: at least 0.7 x %d x one core = %.1f photos/s: %s\n", cores, 0.7 * cores * oneRate,
                allRate >= 0.7 * cores * oneRate ? "met" : "missed");
    std::printf("  for scale: JPEG decoding alone on all %d cores  %.2f x one core\n", cores, decodeScaling);
    return 0;
}
