// SPDX-License-Identifier: GPL-3.0-or-later
// Times whirlan-convert's trace over 64 photographs of 1024 x 768 that it
// makes itself: the whole batch (decode, place, sample, write) on one core and
// on all of them, one photograph's trace on one core, plain and dithered, and
// the program itself over a folder of mixed JPEG, PNG and BMP photographs
// beside the same work as a plain Python script with Pillow
// (bench/trace_pillow.py, Debian's python3-pil).
#include "bench/benchtiming.h"
#include "convert/batch.h"
#include "convert/conversions.h"

#include <QFile>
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

    // The same with "Dither" on, over the whole disc: decode, place, dither
    // and the search.
    whirlan::convert::TraceSettings dithered = settings;
    dithered.dither = true;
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

    // whirlan-convert over a folder of mixed photographs (a third each JPEG,
    // PNG and BMP), against the plain Python script doing the same.
    QTemporaryDir mixedFolder;
    QStringList mixed;
    for (int i = 0; i < 48; ++i) {
        const char* format = i % 3 == 0 ? "JPG" : i % 3 == 1 ? "PNG" : "BMP";
        const QString photo = mixedFolder.filePath(
            QStringLiteral("photo%1.%2").arg(i).arg(QString::fromLatin1(format).toLower()));
        QImage picture;
        if (!picture.load(jobs[i % kPhotos].input) || !picture.save(photo, format)) {
            std::fprintf(stderr, "bench_convert: cannot write %s\n", qPrintable(photo));
            return 1;
        }
        mixed << photo;
    }
    const QString converter = QCoreApplication::applicationDirPath() + QStringLiteral("/whirlan-convert");
    const QString script = QString::fromUtf8(WHIRLAN_RESOURCES_DIR "/../bench/trace_pillow.py");
    std::vector<double> programOne;
    std::vector<double> programAll;
    std::vector<double> pillow;
    for (int run = 0; run < 3; ++run) {
        programOne.push_back(programSeconds(
            converter, QStringList{"trace", "-j", "1", "-o", mixedFolder.filePath("c1/")} + mixed));
        programAll.push_back(
            programSeconds(converter, QStringList{"trace", "-o", mixedFolder.filePath("call/")} + mixed));
        pillow.push_back(
            programSeconds(QStringLiteral("/usr/bin/python3"),
                           QStringList{script} + mixed + QStringList{"-o", mixedFolder.filePath("py/")}));
    }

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

    const double pillowSeconds = median(pillow);
    std::printf("whirlan-convert trace over %lld mixed photographs (JPEG, PNG, BMP), median of 3 runs\n",
                static_cast<long long>(mixed.size()));
    if (median(programOne) < 0 || median(programAll) < 0) {
        std::printf("  whirlan-convert did not run (%s)\n", qPrintable(converter));
    } else {
        const double oneProgram = mixed.size() / median(programOne);
        std::printf("  whirlan-convert -j 1                %8.1f photos/s\n", oneProgram);
        std::printf("  whirlan-convert, all %2d cores       %8.1f photos/s\n", cores,
                    mixed.size() / median(programAll));
        if (pillowSeconds < 0) {
            std::printf("  Python with Pillow did not run (/usr/bin/python3 with python3-pil, %s)\n",
                        qPrintable(script));
        } else {
            const double pillowRate = mixed.size() / pillowSeconds;
            std::printf("  Python with Pillow, one core        %8.1f photos/s\n", pillowRate);
            std::printf("  target: -j 1 at least 3 x Pillow: %.1f x, %s\n", oneProgram / pillowRate,
                        oneProgram >= 3 * pillowRate ? "met" : "missed");
        }
    }
    return 0;
}
