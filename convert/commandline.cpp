// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/commandline.h"

#include "convert/batch.h"
#include "convert/clashes.h"
#include "convert/commands.h"
#include "convert/outputs.h"
#include "platform/core/console.h"
#include "platform/core/exitstatus.h"
#include "platform/core/systemname.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>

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

// The bound on -j: past a few threads per core a batch only waits on memory
// (each worker holds a canvas and a decoded photograph).
int mostJobs(int cores)
{
    return 4 * cores;
}

int coresHere()
{
    return std::max(1, QThread::idealThreadCount());
}

// The options every command takes besides its own.
struct CommonOptions {
    QCommandLineOption output;
    QCommandLineOption jobs;
    QCommandLineOption help;
};

CommonOptions commonOptions(const Command& command, int cores)
{
    return {
        QCommandLineOption(
            {"o", "output"},
            QStringLiteral("The output file; with several inputs a folder (an existing one, or "
                           "a path ending in /, which is made) that receives NAME%1 for each "
                           "input NAME.*")
                .arg(command.suffix),
            QStringLiteral("PATH")),
        QCommandLineOption({"j", "jobs"},
                           QStringLiteral("Conversions at once (default: one per core, here %1; at most four "
                                          "per core, here %2: more run as that many).")
                               .arg(cores)
                               .arg(mostJobs(cores)),
                           QStringLiteral("N")),
        QCommandLineOption({"h", "help"}, QStringLiteral("This text."))};
}

// The parser of one command: its own options, then those of every command.
CommonOptions addOptions(QCommandLineParser& parser, const Command& command, int cores)
{
    CommonOptions common = commonOptions(command, cores);
    parser.addOptions(command.options);
    parser.addOptions({common.output, common.jobs, common.help});
    return common;
}

// The command's text, then the options as Qt lists them from their
// descriptions, so that no option goes undescribed.
QString helpOf(QCommandLineParser& parser, const Command& command)
{
    parser.setApplicationDescription(QString::fromUtf8(command.help).trimmed());
    const QString text = parser.helpText();
    // Qt's first line is a usage line of its own; the command's says more.
    return text.mid(text.indexOf(QLatin1Char('\n')) + 1);
}

// Where each input's file goes: the option's path itself for one input, else
// NAME + suffix in the folder it names. Empty, with the reason in `problem`,
// when the path does not fit the inputs; a folder still to be made goes to
// `folders`.
QStringList targetsFor(const QStringList& inputs, const QString& target, const QString& suffix,
                       const QString& option, QStringList& folders, QString& problem)
{
    // Asked of the system by the name's own bytes, which Qt's QFileInfo may
    // not carry.
    std::error_code unknown;
    const bool isFolder = std::filesystem::is_directory(platform::systemPath(target), unknown);
    const bool folder = isFolder || target.endsWith(QLatin1Char('/'));
    if (!folder) {
        if (inputs.size() > 1) {
            problem = QStringLiteral("with several inputs, %1 names a folder (an existing one, or a path "
                                     "ending in /, which is made)")
                          .arg(option);
            return {};
        }
        return {target};
    }
    if (!isFolder)
        folders << target;
    QStringList targets;
    for (const QString& input : inputs)
        targets << QDir(target).filePath(QFileInfo(input).completeBaseName() + suffix);
    return targets;
}

int usageError(const Command& command, const QString& problem)
{
    platform::writeText(
        stderr, QStringLiteral("%1 %2: %3\nTry '%1 %2 --help'.\n").arg(kProgram, command.name, problem));
    return platform::exitCode(platform::ExitStatus::Usage);
}

// Standard input, given as "-", as a file the conversions can open like any
// other: a temporary that lives as long as the batch.
std::optional<QString> standardInputFile(QTemporaryFile& file, QString& problem)
{
    QByteArray bytes;
    if (const auto failure = platform::readStandardInput(bytes)) {
        problem = QStringLiteral("cannot read standard input: ") + failure->description;
        return std::nullopt;
    }
    file.setFileTemplate(QDir(QDir::tempPath()).filePath(QStringLiteral("whirlan-convert-XXXXXX")));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        problem =
            QStringLiteral("cannot keep standard input in %1: %2").arg(file.fileName(), file.errorString());
        return std::nullopt;
    }
    return file.fileName();
}

int run(const Command& command, const QStringList& arguments)
{
    QCommandLineParser parser;
    const int cores = coresHere();
    const CommonOptions common = addOptions(parser, command, cores);
    const QCommandLineOption& output = common.output;
    const QCommandLineOption& jobsOption = common.jobs;
    if (!parser.parse(QStringList{kProgram} + arguments))
        return usageError(command, parser.errorText());
    if (parser.isSet(common.help)) {
        platform::writeText(stdout, helpOf(parser, command));
        return platform::exitCode(platform::ExitStatus::Success);
    }

    const QStringList inputs = parser.positionalArguments();
    if (inputs.isEmpty())
        return usageError(command, QStringLiteral("no input files"));
    if (!parser.isSet(output))
        return usageError(command, QStringLiteral("-o names where the output goes"));
    // An empty name is no file: a script whose variable came out empty.
    if (inputs.contains(QString()))
        return usageError(command, QStringLiteral("an input name is empty"));
    if (parser.value(output).isEmpty())
        return usageError(command, QStringLiteral("-o takes a name, and it is empty"));
    const QString dump = QStringLiteral("dump");
    const bool dumps = !command.dumpSuffix.isEmpty() && parser.isSet(dump);
    if (dumps && parser.value(dump).isEmpty())
        return usageError(command, QStringLiteral("--dump takes a name, and it is empty"));
    int threads = cores;
    if (parser.isSet(jobsOption)) {
        const auto n = numberList(parser.value(jobsOption), 1, 1, std::numeric_limits<int>::max());
        if (!n)
            return usageError(command, QStringLiteral("--jobs takes a whole number from 1"));
        threads = std::min(n->front(), mostJobs(cores));
    }
    // "-" is standard input as the one input, standard output for the one
    // input's output or dump; with it the result line goes to standard
    // error, so standard output holds the output's bytes alone.
    const bool fromStandardInput = inputs.contains(kStandardStream);
    if (fromStandardInput && inputs.size() > 1)
        return usageError(command, QStringLiteral("- (standard input) can only be the one input"));
    const bool outputToStandard = parser.value(output) == kStandardStream;
    const bool dumpToStandard = dumps && parser.value(dump) == kStandardStream;
    if (outputToStandard && dumpToStandard)
        return usageError(command, QStringLiteral("only one of -o and --dump can be - (standard output)"));
    if ((outputToStandard || dumpToStandard) && inputs.size() > 1)
        return usageError(command, QStringLiteral("- (standard output) takes the output of one input only"));

    QString problem;
    const Conversion conversion = command.conversion(parser, problem);
    if (!problem.isEmpty())
        return usageError(command, problem);
    QStringList folders;
    const auto targets = [&](const QString& option, const QString& target, const QString& suffix) {
        if (target == kStandardStream)
            return QStringList{target};
        const QStringList made = targetsFor(inputs, target, suffix, option, folders, problem);
        if (problem.isEmpty() && fromStandardInput && made.first() != target)
            problem = QStringLiteral("standard input has no name to name the file in %1 after: give %2 a "
                                     "file")
                          .arg(target, option);
        return made;
    };
    const QStringList outputs = targets(QStringLiteral("-o"), parser.value(output), command.suffix);
    QStringList dumpTargets;
    if (problem.isEmpty() && dumps)
        dumpTargets = targets(QStringLiteral("--dump"), parser.value(dump), command.dumpSuffix);
    if (!problem.isEmpty())
        return usageError(command, problem);
    QTemporaryFile standardInput;
    QString source;
    if (fromStandardInput) {
        const auto file = standardInputFile(standardInput, problem);
        if (!file)
            return usageError(command, problem);
        source = *file;
    }
    // Made only once every argument has passed, so a usage error makes nothing.
    for (const QString& folder : folders) {
        std::error_code failure;
        std::filesystem::create_directories(platform::systemPath(folder), failure);
        if (failure)
            return usageError(command, QStringLiteral("cannot make the folder %1: %2")
                                           .arg(folder, QString::fromLocal8Bit(failure.message().c_str())));
    }
    QList<Job> jobs;
    for (int i = 0; i < inputs.size(); ++i)
        jobs.append(Job{inputs[i], outputs[i], dumpTargets.isEmpty() ? QString() : dumpTargets[i], QString(),
                        source});
    refuseClashes(jobs);

    // A reader that goes away (a pipe into head) or a full disk under the
    // results costs only the lines: every conversion still runs, and the
    // exit status and the closing count still tell.
    std::FILE* const results = outputToStandard || dumpToStandard ? stderr : stdout;
    bool resultsDropped = false;
    const auto report = [&](const QString& line) {
        if (resultsDropped || platform::writeText(results, line + QLatin1Char('\n')))
            return;
        resultsDropped = true;
        platform::writeError(
            QStringLiteral("standard output cannot be written; the remaining result lines are "
                           "dropped, the conversions go on"));
    };
    const auto notice = [](const QString& text) { platform::writeError(text); };
    const BatchResult result =
        runBatch(jobs, conversion, threads, report, notice, startThread, command.weigh);
    platform::writeError(QStringLiteral("%1 converted, %2 failed").arg(result.converted).arg(result.failed));
    return platform::exitCode(result.failed > 0 ? platform::ExitStatus::Failure
                                                : platform::ExitStatus::Success);
}

}  // namespace

int runCommandLine(const QStringList& arguments)
{
    const QString first = arguments.value(1);
    if (first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help")) {
        platform::writeText(stdout, overview());
        return platform::exitCode(platform::ExitStatus::Success);
    }
    if (first == QLatin1String("--version")) {
        platform::writeText(stdout, QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(WHIRLAN_VERSION)));
        return platform::exitCode(platform::ExitStatus::Success);
    }
    const Command* command = findCommand(first);
    if (!command) {
        const QString problem = first.isEmpty() ? QStringLiteral("no command given")
                                                : QStringLiteral("unknown command '%1'").arg(first);
        platform::writeText(stderr, QStringLiteral("%1: %2\n\n").arg(kProgram, problem) + overview());
        return platform::exitCode(platform::ExitStatus::Usage);
    }
    return run(*command, arguments.mid(2));
}

}  // namespace whirlan::convert
