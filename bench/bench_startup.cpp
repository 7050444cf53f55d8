// SPDX-License-Identifier: GPL-3.0-or-later
// Start to first paint of the editor and the loader, each against a bare Qt
// Widgets window built from the same Qt, in alternating rounds. Each program
// is started unchanged, with the firstpaint plugin loaded into it: from the
// moment it is started until its first frame is flushed to the screen. Needs
// a display (scripts/bench-startup.sh runs it under Xvfb).
// Usage: bench_startup [ROUNDS]

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

struct Program {
    const char* name;
    const char* path;
    double goal;  // at most this many times the bare window; 0: the yardstick
    std::vector<double> ms;
};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Milliseconds from start to first paint, or a negative number when the
// program did not paint.
double firstPaintMs(const Program& program, QProcessEnvironment environment)
{
    QProcess process;
    environment.insert(QStringLiteral("BENCH_START_NS"), QString::number(monotonicNs()));
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QString::fromUtf8(program.path), {});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    const QList<QByteArray> lines = process.readAllStandardError().split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith("firstpaint "))
            return line.mid(11).toDouble() / 1e6;
    return -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("DISPLAY")) &&
        !environment.contains(QStringLiteral("WAYLAND_DISPLAY"))) {
        std::fprintf(stderr, "bench_startup: needs a display; run scripts/bench-startup.sh\n");
        return 1;
    }
    const QString plugins = QStringLiteral(FIRSTPAINT_PLUGIN_DIR);
    const QString earlier = environment.value(QStringLiteral("QT_PLUGIN_PATH"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"),
                       earlier.isEmpty() ? plugins : plugins + QLatin1Char(':') + earlier);
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("firstpaint"));

    std::array<Program, 3> programs{{{"bare Qt Widgets window", BARE_WINDOW_PATH, 0, {}},
                                     {"editor (whirlan)", EDITOR_PATH, 1.3, {}},
                                     {"loader (whirlan-programmer)", LOADER_PATH, 1.2, {}}}};
    // One start of each first, not counted: the files are in the cache after it.
    for (const Program& program : programs)
        if (firstPaintMs(program, environment) < 0) {
            std::fprintf(stderr, "bench_startup: %s did not paint\n", program.name);
            return 1;
        }
    for (int round = 0; round < rounds; ++round) {
        // Each round in another order, so none always follows the same one.
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program& program = programs[(k + static_cast<std::size_t>(round)) % programs.size()];
            const double ms = firstPaintMs(program, environment);
            if (ms < 0) {
                std::fprintf(stderr, "bench_startup: %s did not paint\n", program.name);
                return 1;
            }
            program.ms.push_back(ms);
        }
    }

    const double bare = median(programs[0].ms);
    std::printf("start to first paint, median of %d alternating rounds:\n", rounds);
    for (const Program& program : programs) {
        std::printf("  %-28s %7.1f ms", program.name, median(program.ms));
        if (program.goal > 0)
            std::printf(" = %.2f x bare (goal at most %.1f)", median(program.ms) / bare, program.goal);
        std::printf("\n");
    }
    return 0;
}
