// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/commandline.h"

#include "convert/batch.h"
#include "convert/clashes.h"
#include "convert/commands.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <filesystem>
#include <limits>

namespace whirlan::convert {

namespace {

const QString kProgram = QStringLiteral("whirlan-convert");

const char* const kOverviewStart = R"(Usage: whirlan-convert COMMAND [options] INPUT... -o OUTPUT

Converts many pictures at once with the code of the Whirlan editor and of the
programmer loader, on all of the machine's cores.

Commands:
)";

const char* const kOverviewEnd = R"(
Each input gets its own result line, "ok INPUT -> OUTPUT" or "failed INPUT: why";
a bad input is skipped and the others go on. Every output is written under a
temporary name and renamed when complete, so a failed or interrupted conversion
leaves no half file and never damages an existing one. Exit status: 0 when every
input was converted, 1 when any failed, 2 for a usage error.

"whirlan-convert COMMAND --help" describes a command; "whirlan-convert --version"
prints the version.
)";

// The overview: the commands of the table, each with its summary.
QString overview()
{
    QString text = QString::fromUtf8(kOverviewStart);
    for (const Command& command : commands()) {
        const QStringList lines = QString::fromUtf8(command.summary).split(QLatin1Char('\n'));
        text += QStringLiteral("  %1 %2\n").arg(command.name, -8).arg(lines.first());
        for (const QString& line : lines.mid(1))
            text += QString(11, QLatin1Char(' ')) + line + QLatin1Char('\n');
    }
    return text + QString::fromUtf8(kOverviewEnd);
}

const char* const kCommonOptions = R"(
  -o, --output PATH   the output file; with several inputs a folder (an existing
                      one, or a path ending in /, which is made) that receives
                      NAME%1 for each input NAME.*
  -j, --jobs N        conversions at once (default: one per core, here %2; at
                      most four per core, here %3: more run as that many)
  -h, --help          this text
)";

// The bound on -j: past a few threads per core a batch only waits on memory
// (each worker holds a canvas and a decoded photograph).
int mostJobs(int cores)
{
    return 4 * cores;
}

// Where each input's file goes: the option's path itself for one input, else
// NAME + suffix in the folder it names. Empty, with the reason in `problem`,
// when the path does not fit the inputs; a folder still to be made goes to
// `folders`.
QStringList targetsFor(const QStringList& inputs, const QString& target, const QString& suffix,
                       const QString& option, QStringList& folders, QString& problem)
{
    const QFileInfo info(target);
    const bool folder = info.isDir() || target.endsWith(QLatin1Char('/'));
    if (!folder) {
        if (inputs.size() > 1) {
            problem = QStringLiteral("with several inputs, %1 names a folder (an existing one, or a path "
                                     "ending in /, which is made)")
                          .arg(option);
            return {};
        }
        return {target};
    }
    if (!info.isDir())
        folders << target;
    QStringList targets;
    for (const QString& input : inputs)
        targets << QDir(target).filePath(QFileInfo(input).completeBaseName() + suffix);
    return targets;
}

int usageError(const Command& command, const QString& problem, QTextStream& err)
{
    err << kProgram << ' ' << command.name << ": " << problem << '\n'
        << "Try '" << kProgram << ' ' << command.name << " --help'.\n";
    return kUsageError;
}

int run(const Command& command, const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    const QCommandLineOption output({"o", "output"}, QString(), "path");
    const QCommandLineOption jobsOption({"j", "jobs"}, QString(), "n");
    const QCommandLineOption help(QStringList{"h", "help"});
    parser.addOptions({output, jobsOption, help});
    parser.addOptions(command.options);

    const int cores = std::max(1, QThread::idealThreadCount());
    if (!parser.parse(QStringList{kProgram} + arguments))
        return usageError(command, parser.errorText(), err);
    if (parser.isSet(help)) {
        out << command.help
            << QString::fromLatin1(kCommonOptions).arg(command.suffix).arg(cores).arg(mostJobs(cores));
        return kAllConverted;
    }

    const QStringList inputs = parser.positionalArguments();
    if (inputs.isEmpty())
        return usageError(command, QStringLiteral("no input files"), err);
    if (!parser.isSet(output))
        return usageError(command, QStringLiteral("-o names where the output goes"), err);
    // An empty name is no file: a script whose variable came out empty.
    if (inputs.contains(QString()))
        return usageError(command, QStringLiteral("an input name is empty"), err);
    if (parser.value(output).isEmpty())
        return usageError(command, QStringLiteral("-o takes a name, and it is empty"), err);
    if (!command.dumpSuffix.isEmpty() && parser.isSet(QStringLiteral("dump")) &&
        parser.value(QStringLiteral("dump")).isEmpty())
        return usageError(command, QStringLiteral("--dump takes a name, and it is empty"), err);
    int threads = cores;
    if (parser.isSet(jobsOption)) {
        const auto n = numberList(parser.value(jobsOption), 1, 1, std::numeric_limits<int>::max());
        if (!n)
            return usageError(command, QStringLiteral("--jobs takes a whole number from 1"), err);
        threads = std::min(n->front(), mostJobs(cores));
    }

    QString problem;
    const Conversion conversion = command.conversion(parser, problem);
    if (!problem.isEmpty())
        return usageError(command, problem, err);
    QStringList folders;
    const QStringList outputs =
        targetsFor(inputs, parser.value(output), command.suffix, QStringLiteral("-o"), folders, problem);
    QStringList dumps;
    const QString dump = QStringLiteral("dump");
    if (problem.isEmpty() && !command.dumpSuffix.isEmpty() && parser.isSet(dump))
        dumps = targetsFor(inputs, parser.value(dump), command.dumpSuffix, QStringLiteral("--dump"), folders,
                           problem);
    if (!problem.isEmpty())
        return usageError(command, problem, err);
    // Made only once every argument has passed, so a usage error makes nothing.
    for (const QString& folder : folders) {
        std::error_code failure;
        std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), failure);
        if (failure)
            return usageError(command,
                              QStringLiteral("cannot make the folder %1: %2")
                                  .arg(folder, QString::fromLocal8Bit(failure.message().c_str())),
                              err);
    }
    QList<Job> jobs;
    for (int i = 0; i < inputs.size(); ++i)
        jobs.append(Job{inputs[i], outputs[i], dumps.isEmpty() ? QString() : dumps[i], QString()});
    refuseClashes(jobs);

    // A reader that goes away (a pipe into head) or a full disk under the
    // results costs only the lines: every conversion still runs, and the
    // exit status and the closing count still tell.
    bool resultsDropped = false;
    const auto report = [&](const QString& line) {
        if (resultsDropped)
            return;
        out << line << '\n';
        out.flush();
        if (out.status() == QTextStream::Ok)
            return;
        resultsDropped = true;
        err << kProgram << ": standard output cannot be written; the remaining result lines are dropped, "
            << "the conversions go on\n";
        err.flush();
    };
    const auto notice = [&](const QString& text) {
        err << kProgram << ": " << text << '\n';
        err.flush();
    };
    const BatchResult result = runBatch(jobs, conversion, threads, report, notice);
    err << kProgram << ": " << result.converted << " converted, " << result.failed << " failed\n";
    return result.failed > 0 ? kSomeFailed : kAllConverted;
}

}  // namespace

int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const QString first = arguments.value(1);
    if (first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help")) {
        out << overview();
        return kAllConverted;
    }
    if (first == QLatin1String("--version")) {
        out << kProgram << ' ' << WHIRLAN_VERSION << '\n';
        return kAllConverted;
    }
    const Command* command = findCommand(first);
    if (!command) {
        err << (first.isEmpty() ? QStringLiteral("%1: no command given").arg(kProgram)
                                : QStringLiteral("%1: unknown command '%2'").arg(kProgram, first))
            << "\n\n"
            << overview();
        return kUsageError;
    }
    return run(*command, arguments.mid(2), out, err);
}

}  // namespace whirlan::convert
