// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/commandline.h"

#include "convert/batch.h"
#include "editor/grid.h"
#include "editor/offsets.h"
#include "platform/core/fileidentity.h"
#include "platform/core/programfolder.h"
#include "programmer/preview.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QSet>
#include <QThread>

#include <optional>
#include <vector>

namespace whirlan::convert {

namespace {

const QString kProgram = QStringLiteral("whirlan-convert");

const char* const kOverview = R"(Usage: whirlan-convert COMMAND [options] INPUT... -o OUTPUT

Converts many pictures at once with the code of the Whirlan editor and of the
programmer loader, on all of the machine's cores.

Commands:
  trace    photographs (JPG, BMP, GIF, PNG) to project files (.pov), as the
           editor's "Load" and "Trace" do
  export   project files to memory images (.BIN), as the editor's "Export" does
  import   memory images back to project files, the inverse of export
  preview  memory images to PNG pictures of the loader's "Preview" window
  render   project files to PNG pictures of their dots, or of the editor's canvas

Each input gets its own result line, "ok INPUT -> OUTPUT" or "failed INPUT: why";
a bad input is skipped and the others go on. Every output is written under a
temporary name and renamed when complete, so a failed or interrupted conversion
leaves no half file and never damages an existing one. Exit status: 0 when every
input was converted, 1 when any failed, 2 for a usage error.

"whirlan-convert COMMAND --help" describes a command; "whirlan-convert --version"
prints the version.
)";

const char* const kCommonOptions = R"(
  -o, --output PATH   the output file; with several inputs a folder (an existing
                      one, or a path ending in /, which is made) that receives
                      NAME%1 for each input NAME.*
  -j, --jobs N        conversions at once (default: one per core, here %2)
  -h, --help          this text
)";

struct Command {
    QString name;
    QString suffix;  // of the outputs it names in a folder
    const char* help;
};

const Command kTrace{
    QStringLiteral("trace"), QStringLiteral(".pov"),
    R"(Usage: whirlan-convert trace PHOTO... -o DIR|FILE.pov [--threshold R,G,B] [--place X,Y,W,H]

Traces each photograph into a project file exactly as the editor's "Load" and
"Trace" do with the same settings: the photograph is stretched into its place
over the editor's backdrop, and each dot takes the colour class of the 2 x 2
pixels under it.

  --threshold R,G,B   the "Color Threshold" bars R, G and B, each 10 to 250
                      (default 128,128,128)
  --place X,Y,W,H     the "Size" bars: the photograph's top left corner X, Y
                      (-200 to 200) and its drawn width W and height H (100 to
                      1200) (default 60,30,670,670)
)"};

const Command kExport{
    QStringLiteral("export"), QStringLiteral(".BIN"),
    R"(Usage: whirlan-convert export PROJECT.pov... -o DIR|FILE.BIN [--offsets FILE | --offset G,GREEN,BLUE] [--dump PATH]

Writes the memory image of each project file exactly as the editor's "Export"
does, bit for bit.

  --offsets FILE          the colour offsets kept in an "offset.dat"
                          (default: all three 0)
  --offset G,GREEN,BLUE   the offsets themselves: GeneralOffset, GreenOffset and
                          BlueOffset, each -32768 to 32767 (the "Appearance
                          Setup" dialog offers -127 to 128 and -50 to 50)
  --dump PATH             also write the export's "debug.txt" there; with
                          several inputs a folder that receives NAME.debug.txt
)"};

const Command kImport{
    QStringLiteral("import"), QStringLiteral(".pov"),
    R"(Usage: whirlan-convert import IMAGE.BIN... -o DIR|FILE.pov [--offsets FILE | --offset G,GREEN,BLUE]

Turns each memory image back into the project file whose export it is (an
image read back from the display, for example), so it can be edited again;
give the offsets it was exported with. Whatever the offsets, every memory
image comes from exactly one picture of the eight colours, so the import is
exact. Of a longer file the first 3072 bytes are the image; a shorter file is
refused, as the LEDs past its end are unknown. Colours above 7 export like
white and come back as white.

  --offsets FILE          the colour offsets kept in an "offset.dat"
                          (default: all three 0)
  --offset G,GREEN,BLUE   the offsets themselves, each -32768 to 32767
)"};

const Command kPreview{QStringLiteral("preview"), QStringLiteral(".png"),
                       R"(Usage: whirlan-convert preview IMAGE.BIN... -o DIR|FILE.png

Draws each memory image as the loader's "Preview" window shows it after "Load
File", pixel for pixel: 474 x 420 pixels, every lit LED a 2 x 2 dot in red,
blue or green on the window's background. The bytes a file shorter than 3072
bytes lacks count as dark, as in the loader.
)"};

const Command kRender{QStringLiteral("render"), QStringLiteral(".png"),
                      R"(Usage: whirlan-convert render PROJECT.pov... -o DIR|FILE.png [--grid]

Draws each project file's dots as the spinning display shows them, on black,
or with --grid the editor's canvas after "Open": the polar grid, the centre
cross and the dots on the dark background. Both are 795 x 722 pixels.

  --grid   the editor's canvas
)"};

const Command* findCommand(const QString& name)
{
    for (const Command* command : {&kTrace, &kExport, &kImport, &kPreview, &kRender}) {
        if (command->name == name)
            return command;
    }
    return nullptr;
}

// "a,b,c" with each number in [low, high].
std::optional<std::vector<int>> numberList(const QString& text, int count, int low, int high)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count)
        return std::nullopt;
    std::vector<int> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok || n < low || n > high)
            return std::nullopt;
        numbers.push_back(n);
    }
    return numbers;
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

// The offsets of --offsets or --offset; all 0 without either.
whirlan::editor::ColourOffsets offsetsFrom(const QCommandLineParser& parser, const QCommandLineOption& file,
                                           const QCommandLineOption& values, QString& problem)
{
    whirlan::editor::ColourOffsets offsets;
    if (parser.isSet(file) && parser.isSet(values)) {
        problem = QStringLiteral("give --offsets or --offset, not both");
    } else if (parser.isSet(file)) {
        const QString path = parser.value(file);
        // Read as it is: a mistyped name must not leave an empty offsets file.
        if (const auto failure = whirlan::editor::readOffsetsFile(path, offsets))
            problem = QStringLiteral("cannot read the offsets file %1: %2").arg(path, failure->description);
    } else if (parser.isSet(values)) {
        if (const auto n = numberList(parser.value(values), 3, -32768, 32767))
            offsets = {std::int16_t((*n)[0]), std::int16_t((*n)[1]), std::int16_t((*n)[2])};
        else
            problem = QStringLiteral("--offset takes three whole numbers G,GREEN,BLUE from -32768 to 32767");
    }
    return offsets;
}

int usageError(const Command& command, const QString& problem, QTextStream& err)
{
    err << kProgram << ' ' << command.name << ": " << problem << '\n'
        << "Try '" << kProgram << ' ' << command.name << " --help'.\n";
    return kUsageError;
}

// Refuses jobs whose output is an input (their own, also through a link), a
// file an earlier job writes, or their own dump.
void refuseClashes(QList<Job>& jobs)
{
    QHash<QString, QString> claimedBy;
    for (const Job& job : jobs)
        claimedBy.insert(QFileInfo(job.input).absoluteFilePath(), job.input);
    QSet<QString> outputs;
    for (Job& job : jobs) {
        if (!job.dump.isEmpty() && platform::isSameFile(job.dump, job.output))
            job.refused = QStringLiteral("its dump %1 would replace its output %2").arg(job.dump, job.output);
        for (const QString& target : {job.output, job.dump}) {
            if (target.isEmpty() || !job.refused.isEmpty())
                continue;
            const QString key = QFileInfo(target).absoluteFilePath();
            if (platform::isSameFile(target, job.input))
                job.refused = QStringLiteral("its output %1 would replace it").arg(target);
            else if (claimedBy.contains(key) && !outputs.contains(key))
                job.refused = QStringLiteral("its output %1 would replace the input %2")
                                  .arg(target, claimedBy.value(key));
            else if (claimedBy.contains(key))
                job.refused =
                    QStringLiteral("its output %1 is also that of %2").arg(target, claimedBy.value(key));
        }
        if (job.refused.isEmpty()) {
            for (const QString& target : {job.output, job.dump}) {
                if (target.isEmpty())
                    continue;
                const QString key = QFileInfo(target).absoluteFilePath();
                claimedBy.insert(key, job.input);
                outputs.insert(key);
            }
        }
    }
}

int run(const Command& command, const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    const QCommandLineOption output({"o", "output"}, QString(), "path");
    const QCommandLineOption jobsOption({"j", "jobs"}, QString(), "n");
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption threshold("threshold", QString(), "r,g,b");
    const QCommandLineOption place("place", QString(), "x,y,w,h");
    const QCommandLineOption offsetsFile("offsets", QString(), "file");
    const QCommandLineOption offsetValues("offset", QString(), "g,green,blue");
    const QCommandLineOption dump("dump", QString(), "path");
    const QCommandLineOption grid("grid");
    parser.addOptions({output, jobsOption, help});
    if (&command == &kTrace)
        parser.addOptions({threshold, place});
    if (&command == &kExport || &command == &kImport)
        parser.addOptions({offsetsFile, offsetValues});
    if (&command == &kExport)
        parser.addOption(dump);
    if (&command == &kRender)
        parser.addOption(grid);

    const int cores = std::max(1, QThread::idealThreadCount());
    if (!parser.parse(QStringList{kProgram} + arguments))
        return usageError(command, parser.errorText(), err);
    if (parser.isSet(help)) {
        out << command.help << QString::fromLatin1(kCommonOptions).arg(command.suffix).arg(cores);
        return kAllConverted;
    }

    const QStringList inputs = parser.positionalArguments();
    if (inputs.isEmpty())
        return usageError(command, QStringLiteral("no input files"), err);
    if (!parser.isSet(output))
        return usageError(command, QStringLiteral("-o names where the output goes"), err);
    int threads = cores;
    if (parser.isSet(jobsOption)) {
        const auto n = numberList(parser.value(jobsOption), 1, 1, 1024);
        if (!n)
            return usageError(command, QStringLiteral("--jobs takes a whole number from 1 to 1024"), err);
        threads = n->front();
    }
    QString problem;

    Conversion conversion;
    if (&command == &kTrace) {
        TraceSettings settings;
        if (parser.isSet(threshold)) {
            const auto n = numberList(parser.value(threshold), 3, 10, 250);
            if (!n)
                return usageError(
                    command, QStringLiteral("--threshold takes three whole numbers R,G,B from 10 to 250"),
                    err);
            settings.thresholds = {std::uint8_t((*n)[0]), std::uint8_t((*n)[1]), std::uint8_t((*n)[2])};
        }
        if (parser.isSet(place)) {
            const QStringList parts = parser.value(place).split(QLatin1Char(','));
            const auto corner = numberList(parts.mid(0, 2).join(QLatin1Char(',')), 2, -200, 200);
            const auto size = numberList(parts.mid(2).join(QLatin1Char(',')), 2, 100, 1200);
            if (parts.size() != 4 || !corner || !size)
                return usageError(
                    command,
                    QStringLiteral(
                        "--place takes X,Y from -200 to 200 and W,H from 100 to 1200, as whole numbers"),
                    err);
            settings.placement = QRect((*corner)[0], (*corner)[1], (*size)[0], (*size)[1]);
        }
        settings.backdropFile =
            platform::programDataFile(platform::programFolder(), whirlan::editor::kBackdropFileName);
        conversion = [settings](const QString& input, Workspace& workspace) {
            return tracePhotograph(input, settings, workspace);
        };
    } else if (&command == &kExport) {
        const whirlan::editor::ColourOffsets offsets =
            offsetsFrom(parser, offsetsFile, offsetValues, problem);
        conversion = [offsets](const QString& input, Workspace&) { return exportProject(input, offsets); };
    } else if (&command == &kImport) {
        const whirlan::editor::ColourOffsets offsets =
            offsetsFrom(parser, offsetsFile, offsetValues, problem);
        conversion = [offsets](const QString& input, Workspace&) { return importImage(input, offsets); };
    } else if (&command == &kPreview) {
        // Read here: the palette belongs to the main thread.
        const std::uint32_t background = programmer::previewBackground(QGuiApplication::palette());
        conversion = [background](const QString& input, Workspace& workspace) {
            return previewImage(input, background, workspace);
        };
    } else {
        const bool withGrid = parser.isSet(grid);
        conversion = [withGrid](const QString& input, Workspace& workspace) {
            return renderProject(input, withGrid, workspace);
        };
    }

    if (!problem.isEmpty())
        return usageError(command, problem, err);
    QStringList folders;
    const QStringList outputs =
        targetsFor(inputs, parser.value(output), command.suffix, QStringLiteral("-o"), folders, problem);
    QStringList dumps;
    if (problem.isEmpty() && &command == &kExport && parser.isSet(dump))
        dumps = targetsFor(inputs, parser.value(dump), QStringLiteral(".debug.txt"), QStringLiteral("--dump"),
                           folders, problem);
    if (!problem.isEmpty())
        return usageError(command, problem, err);
    // Made only once every argument has passed, so a usage error makes nothing.
    for (const QString& folder : folders) {
        if (!QDir().mkpath(folder))
            return usageError(command, QStringLiteral("cannot make the folder %1").arg(folder), err);
    }
    QList<Job> jobs;
    for (int i = 0; i < inputs.size(); ++i)
        jobs.append(Job{inputs[i], outputs[i], dumps.isEmpty() ? QString() : dumps[i], QString()});
    refuseClashes(jobs);

    const BatchResult result = runBatch(jobs, conversion, threads, [&out](const QString& line) {
        out << line << '\n';
        out.flush();
    });
    err << kProgram << ": " << result.converted << " converted, " << result.failed << " failed\n";
    return result.failed > 0 ? kSomeFailed : kAllConverted;
}

}  // namespace

int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const QString first = arguments.value(1);
    if (first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help")) {
        out << kOverview;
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
            << kOverview;
        return kUsageError;
    }
    return run(*command, arguments.mid(2), out, err);
}

}  // namespace whirlan::convert
