// SPDX-License-Identifier: GPL-3.0-or-later
// Times whirlan-convert's trace over 64 photographs of 1024 x 768 that it
// makes itself: the whole batch (decode, place, sample, write) on one core and
// on all of them, one photograph's trace on one core, plain and dithered, and
// the program itself over the mixed set of photographs scripts/bench-photos.sh
// makes (or the folder named as the argument), in interleaved rounds beside
// the same work as a plain Python script with Pillow (bench/trace_pillow.py,
// Debian's python3-pil) on one process and on a pool of one per core.
#include "bench/benchtiming.h"
#include "convert/batch.h"
#include "convert/conversions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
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

// Runs a program to its end and returns its wall time in seconds, or a
// negative value when it could not run or failed.
double programSeconds(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    const auto start = std::chrono::steady_clock::now();
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(-1) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
    whirlan::convert::PhotographTrace settings;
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

    // The same with "Dither" on, over the whole disc: decode, place, dither
    // and the search.
    whirlan::convert::PhotographTrace dithered = settings;
    dithered.trace.mode = whirlan::editor::TraceMode::Dither;
    dithered.fit = whirlan::convert::Fit::Cover;
    const double oneDithered = medianMilliseconds(kPhotos / 2, [&] {
        whirlan::convert::tracePhotograph(jobs[next++ % kPhotos].input, dithered, workspace);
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
    std::printf("  one photograph dithered, one core   %8.2f ms   target at most 150 ms (decode, cover, "
                "dither, search)\n",
                oneDithered);
    std::printf("  batch on 1 core                     %8.1f photos/s\n", oneRate);
    std::printf("  batch on all %2d cores               %8.1f photos/s   %.2f x one core\n", cores, allRate,
                allRate / oneRate);
    std::printf("  target: at least 0.7 x %d x one core = %.1f photos/s: %s\n", cores, 0.7 * cores * oneRate,
                allRate >= 0.7 * cores * oneRate ? "met" : "missed");
    std::printf("  for scale: JPEG decoding alone on all %d cores  %.2f x one core\n", cores, decodeScaling);
    std::fflush(stdout);

    // whirlan-convert over the mixed set of photographs, against the plain
    // Python script doing the same, in interleaved rounds.
    const QString mixedFolder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                         : QString::fromUtf8(WHIRLAN_RESOURCES_DIR "/../build/photos-mixed");
    QStringList mixed;
    for (const QFileInfo& photo : QDir(mixedFolder).entryInfoList(QDir::Files, QDir::Name))
        mixed << photo.absoluteFilePath();
    if (mixed.isEmpty()) {
        std::printf("no mixed photographs in %s: scripts/bench-photos.sh makes them\n",
                    qPrintable(mixedFolder));
        return 0;
    }
    // The same set four times over under other names, for the scaling on a
    // batch long enough that no single large photograph decides its end.
    QTemporaryDir outputs;
    QStringList larger;
    for (int copy = 0; copy < 4; ++copy)
        for (const QString& photo : mixed) {
            const QString link =
                outputs.filePath(QStringLiteral("set%1-").arg(copy) + QFileInfo(photo).fileName());
            QFile::link(photo, link);
            larger << link;
        }
    const QString converter = QCoreApplication::applicationDirPath() + QStringLiteral("/whirlan-convert");
    const QString script = QString::fromUtf8(WHIRLAN_RESOURCES_DIR "/../bench/trace_pillow.py");
    const QString python = QStringLiteral("/usr/bin/python3");
    const QString allJobs = QString::number(cores);
    const auto convert = [&](const QStringList& photos, const QString& jobs) {
        return programSeconds(converter,
                              QStringList{"trace", "-j", jobs, "-o", outputs.filePath("c/")} + photos);
    };
    const auto pillow = [&](const QStringList& photos, const QString& jobs) {
        return programSeconds(python, QStringList{script, "--jobs", jobs} + photos +
                                          QStringList{"-o", outputs.filePath("py/")});
    };
    std::vector<double> convertOne, convertAll, pillowOne, pillowAll, largerOne, largerAll;
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        convertOne.push_back(convert(mixed, "1"));
        pillowOne.push_back(pillow(mixed, "1"));
        convertAll.push_back(convert(mixed, allJobs));
        pillowAll.push_back(pillow(mixed, allJobs));
        largerAll.push_back(convert(larger, allJobs));
        if (round == 0)  // one core over four times the set takes long; once is enough
            largerOne.push_back(convert(larger, "1"));
    }

    std::printf("whirlan-convert trace over %lld mixed photographs (%s), median of %d interleaved rounds\n",
                static_cast<long long>(mixed.size()), qPrintable(mixedFolder), kRounds);
    if (median(convertOne) < 0 || median(convertAll) < 0) {
        std::printf("  whirlan-convert did not run (%s)\n", qPrintable(converter));
        return 1;
    }
    const double n = mixed.size();
    const double convertOneRate = n / median(convertOne);
    const double convertAllRate = n / median(convertAll);
    std::printf("  whirlan-convert -j 1                %8.2f photos/s\n", convertOneRate);
    std::printf(
        "  whirlan-convert -j %-2d               %8.2f photos/s   scaling %.2f x one core = %.2f x cores "
        "(goal at least 0.6)\n",
        cores, convertAllRate, convertAllRate / convertOneRate, convertAllRate / convertOneRate / cores);
    const double largerScaling = median(largerOne) / median(largerAll);
    std::printf(
        "  four times the set, -j %-2d           %8.2f photos/s   scaling %.2f x one core = %.2f x cores "
        "(goal at least 0.7)\n",
        cores, larger.size() / median(largerAll), largerScaling, largerScaling / cores);
    if (median(pillowOne) < 0 || median(pillowAll) < 0) {
        std::printf("  Python with Pillow did not run (%s with python3-pil, %s)\n", qPrintable(python),
                    qPrintable(script));
        return 0;
    }
    const double pillowOneRate = n / median(pillowOne);
    const double pillowAllRate = n / median(pillowAll);
    std::printf("  Python with Pillow, one process     %8.2f photos/s   whirlan-convert -j 1 is %.2f x (goal "
                "at least "
                "2, aim 3)\n",
                pillowOneRate, convertOneRate / pillowOneRate);
    std::printf("  Python with Pillow, %2d processes    %8.2f photos/s   whirlan-convert -j %d is %.2f x "
                "(goal at least "
                "1.5)\n",
                cores, pillowAllRate, cores, convertAllRate / pillowAllRate);
    return 0;
}
