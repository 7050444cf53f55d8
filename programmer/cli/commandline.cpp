// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmer/cli/commandline.h"

#include "platform/core/console.h"
#include "platform/core/rawfile.h"
#include "platform/core/savefile.h"
#include "platform/serial/seriallatency.h"
#include "platform/serial/serialportlist.h"
#include "programmer/cli/consolereport.h"
#include "programmer/cli/parallelrun.h"
#include "programmer/core/link.h"
#include "programmer/core/serialchannel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <csignal>
#include <optional>

namespace whirlan::programmer {

namespace {

using platform::ExitStatus;
using platform::kPortCount;
using platform::writeText;

// Setting: an option that selects nothing to do (--port, --quiet).
enum class Action { Window, Setting, Help, Version, ListPorts, Program, Verify, Read };

// The options, one row each: what the parser takes and what --help says.
struct OptionRow {
    Action action;
    // Comma-separated, without dashes: "h,help" becomes -h and --help.
    const char* names;
    // Empty for an option that takes no value; parse() tells the two kinds apart by its first
    // character.
    const char* valueName;
    const char* description;
};

// The order matters: kPortRow is an index into this table, Parser::options runs parallel to it,
// and parse() visits the rows from the top, so --help wins over --version when both are given. A
// new Setting row needs its own branch in parse(), which takes every Setting but the port for
// --quiet.
constexpr std::array<OptionRow, 8> kOptions{{
    {Action::Setting, "port", "N|DEVICE",
     "The serial port: N is 1 to 10, item \"COM  N\" of the window's list (see --list-ports), DEVICE a "
     "device such as /dev/ttyUSB0, all for every port found; port 1 when not given. Several for several "
     "displays at once."},
    {Action::Program, "program", "FILE",
     "Detect the display, write the memory image FILE into it (3072 bytes; missing bytes count as 0xFF, "
     "all LEDs dark), read it back and compare."},
    {Action::Verify, "verify", "FILE",
     "Detect the display, read its memory back and compare it with FILE; nothing is written."},
    {Action::Read, "read", "OUT",
     "Detect the display and read all 3072 bytes of its memory into the file OUT, written only once every "
     "byte was read."},
    {Action::ListPorts, "list-ports", "", "The ports 1 to 10 and the devices they open."},
    {Action::Help, "h,help", "", "This text."},
    {Action::Setting, "q,quiet", "",
     "No progress, and no result when it succeeds; failures are still shown."},
    {Action::Version, "version", "", "The program's version."},
}};

// Goes through arg(), which puts the program's name in for every %1, so a percent sign before a
// digit cannot be used for anything else here.
const char kSynopsis[] = "Usage: %1 [FILE]\n"
                         "  or:  %1 [--port N|DEVICE|all]... [--quiet] --program FILE\n"
                         "  or:  %1 [--port N|DEVICE|all]... [--quiet] --verify FILE\n"
                         "  or:  %1 [--port N|DEVICE] [--quiet] --read OUT\n"
                         "  or:  %1 --list-ports\n"
                         "  or:  %1 --help | --version\n"
                         "\n"
                         "Loads a memory image into the display over a serial port. Without options it\n"
                         "opens its window, with the memory image FILE loaded when one is given, as\n"
                         "\"Load File\" loads it. Any option selects the command line: it runs without a\n"
                         "window and without a display, on the same run and with the same texts as the\n"
                         "window.";

// Appended to the help as it stands, without arg(), so percent signs such as those of "10%..100%"
// need no care.
const char kDetails[] = "Port N opens the device named by the environment variable PROGRAMMER_COM<N>\n"
                        "when it is set, else the N-th serial device the system reports (USB adapters\n"
                        "first, by name), and /dev/ttyS<N-1> beyond them. A DEVICE path may be\n"
                        "relative to the working folder (sim/COM1, ./COM1); a name without a slash is\n"
                        "one of /dev (ttyUSB0). --port may be given several times, or as\n"
                        "--port all (every port whose device the system reports or PROGRAMMER_COM<N>\n"
                        "names): --program and --verify then run on all of them at once, each on its\n"
                        "own line, and print one result line per port in the order given and a\n"
                        "summary. FILE and OUT may be - for standard input and standard output.\n"
                        "\n"
                        "Progress goes to standard error: a bar fitted to the terminal, plain lines\n"
                        "otherwise (the status texts of the window, and every tenth of a phase as\n"
                        "10%..100%); --quiet shows none. The result goes to standard output in the\n"
                        "window's words: \"Memory succesfull compared\", or, after a read, \"Memory saved\n"
                        "to OUT\". A failure goes to standard error as one line that names the program\n"
                        "and the port or the file: the window's text (\"No answer from device\",\n"
                        "\"Write error, adress:  N\", \"Read error, adress:  N\", a port's or a file's\n"
                        "error number and text). A memory image that is not 3072 bytes long is used\n"
                        "all the same, and standard error says so.\n"
                        "\n"
                        "Exit status: 0 success; 1 a failure of the device, the port or a file (of\n"
                        "any display); 2 a wrong command line; 128 + the signal's number when a\n"
                        "signal stopped the run: 129 SIGHUP (the terminal went away), 130 SIGINT\n"
                        "(Ctrl+C), 141 SIGPIPE (a reader of the output went away), 143 SIGTERM. The\n"
                        "run stops at once: ports and files are closed, --read writes nothing, and a\n"
                        "stopped or failed --program says when the display may now hold part of the\n"
                        "image. A second signal ends the program without waiting for that.\n";

struct Request {
    Action action = Action::Window;
    // Port 1 holds only while no --port is given: parse() replaces the whole list and does not add
    // to it.
    QStringList ports{QStringLiteral("1")};
    // The image to write or compare, or for Read the file to create; "-" stands for the standard
    // streams.
    QString file;
    bool quiet = false;
};

// The parser with every option of the table; options[i] belongs to kOptions[i].
struct Parser {
    QCommandLineParser parser;
    std::vector<QCommandLineOption> options;

    Parser()
    {
        for (const OptionRow& row : kOptions) {
            // With an empty value name Qt makes a plain switch, which takes no argument from the
            // line.
            QCommandLineOption option(QString::fromLatin1(row.names).split(QLatin1Char(',')),
                                      QString::fromLatin1(row.description),
                                      QString::fromLatin1(row.valueName));
            parser.addOption(option);
            options.push_back(option);
        }
        // Only for the help text; parse() and startRequestFor() check the number of files
        // themselves.
        parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The window's memory image."),
                                     QStringLiteral("[FILE]"));
    }
    bool isSet(std::size_t row) const { return parser.isSet(options[row]); }
};

// Must stay the index of the "port" row in kOptions.
constexpr std::size_t kPortRow = 0;
const QString kStandardStream = QStringLiteral("-");

// Main sets no application name on the command line's path, so Qt gives the executable's. That
// needs the application object, which does not exist yet when startRequestFor() runs.
QString programName()
{
    return QCoreApplication::applicationName();
}

// The parser must have been through parse(), which sets the synopsis as its description. Should
// Qt's text hold no line break, indexOf gives -1 and mid(0) keeps all of it.
QString helpText(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    // Qt's first line names the program once more; the synopsis says it all.
    text = text.mid(text.indexOf(QLatin1Char('\n')) + 1);
    return text + QLatin1Char('\n') + QString::fromLatin1(kDetails);
}

void refuseLine(QString why)
{
    // Qt's error texts may end in a full stop, which would stand before the hint: "Unknown option
    // 'x'." comes out as "Unknown option 'x' (see --help)".
    if (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    writeText(stderr, programName() + QStringLiteral(": ") + why + QStringLiteral(" (see --help)\n"));
}

// Nothing, after saying why on the error stream, when the line is unusable.
std::optional<Request> parse(Parser& p, const QStringList& arguments)
{
    auto refuse = [](const QString& why) -> std::optional<Request> {
        refuseLine(why);
        return std::nullopt;
    };
    p.parser.setApplicationDescription(QString::fromLatin1(kSynopsis).arg(programName()));
    // Unlike process(), parse() neither prints nor ends the program, so the refusal and the exit
    // status stay ours. The first argument has to be the program's name, which Qt skips.
    if (!p.parser.parse(arguments))
        return refuse(p.parser.errorText());

    Request request;
    int actions = 0;
    bool anyOption = false;
    for (std::size_t row = 0; row < kOptions.size(); ++row) {
        const QStringList values = p.parser.values(p.options[row]);
        // An option with a value counts once for each time it is given; a switch has no values, so
        // it counts as 1 however often it is repeated.
        const int times =
            kOptions[row].valueName[0] ? static_cast<int>(values.size()) : (p.isSet(row) ? 1 : 0);
        anyOption = anyOption || times > 0;
        if (times == 0)
            continue;
        const Action action = kOptions[row].action;
        // --help and --version answer whatever else the line holds.
        if (action == Action::Help || action == Action::Version) {
            // Leaves before the checks after the loop, so "--help extra" still shows the help
            // instead of refusing the argument.
            request.action = action;
            return request;
        }
        if (row == kPortRow) {
            // All the values in the order given, which is also the order of the result lines.
            request.ports = values;
            continue;
        }
        if (action == Action::Setting) {
            request.quiet = true;
            continue;
        }
        // Adds the repetitions, so "--program A --program B" makes 2 and is refused below, as
        // --program with --verify is. Keeping only the first file name therefore loses nothing.
        actions += times;
        request.action = action;
        if (!values.isEmpty()) {
            // An empty value, as from an unset shell variable in quotes, is refused here and never
            // reaches the file functions as a name.
            if (values.first().isEmpty())
                return refuse(QLatin1String("--") + p.options[row].names().constFirst() +
                              QStringLiteral(" needs a file name"));
            request.file = values.first();
        }
    }
    const QStringList positional = p.parser.positionalArguments();
    // The action is still Window here; value(0) is an empty string when no file is named.
    if (!anyOption && positional.size() <= 1) {
        request.file = positional.value(0);
        return request;
    }
    // Reached with a file name next to an option, or with two or more names and no option.
    if (!positional.isEmpty())
        return refuse(QStringLiteral("unknown argument '%1'").arg(positional.first()));
    if (actions > 1)
        return refuse(QStringLiteral("one of --program, --verify, --read and --list-ports at a time"));
    // --port or --quiet alone ends here: they count as options but not as actions.
    if (actions == 0)
        return refuse(QStringLiteral("nothing to do: --program, --verify, --read or --list-ports"));
    // Sees only what was typed: "--port all" is a single entry here, so portsFor() checks again
    // once it knows how many ports that is.
    if (request.ports.size() > 1 && request.action == Action::Read)
        return refuse(QStringLiteral("--read takes one port"));
    return request;
}

// A port number picks from the port list, anything else names the device.
std::optional<QString> deviceFor(const QString& port, const platform::SerialPortList& ports)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (port.isEmpty())
        return std::nullopt;
    // Only an all-digit text is a port number; "-1" or "ttyUSB0" passes through as a device name.
    if (!digits.match(port).hasMatch())
        return port;
    // A number too large for an int comes back as 0 and so fails the range check below, as port 0
    // does.
    const int number = port.toInt();
    if (number < 1 || number > ports.count())
        return std::nullopt;
    return ports.port(number).device;
}

PortRun portRunOn(const QString& device)
{
    PortRun run;
    run.device = device;
    return run;
}

// A port of the line: what it opens, and how the user named it there.
struct NamedPort {
    PortRun run;
    QString given;       // as typed after --port
    int listNumber = 0;  // for --port all: the port number it came from
};

// "--port all": the ports whose device the system reports or the environment
// names, not the /dev/ttyS<N-1> stand-ins beyond them.
std::vector<NamedPort> allPorts(const platform::SerialPortList& ports)
{
    // The first ports of the list are the reported devices. With two reported and PROGRAMMER_COM5
    // set, the result is ports 1, 2 and 5.
    const std::size_t reported = platform::systemSerialDevices().size();
    std::vector<NamedPort> found;
    for (int n = 1; n <= ports.count(); ++n)
        if (static_cast<std::size_t>(n) <= reported ||
            qEnvironmentVariableIsSet(qPrintable(QStringLiteral("PROGRAMMER_COM%1").arg(n))))
            found.push_back(NamedPort{portRunOn(ports.port(n).device), QStringLiteral("all"), n});
    return found;
}

// What the user typed for a port, and where --port all found it.
QString typedName(const NamedPort& port)
{
    // Zero marks a port typed by number or device; ports found by "all" count from 1.
    if (port.listNumber == 0)
        return QStringLiteral("--port ") + port.given;
    return QStringLiteral("--port all (port %1, %2)").arg(port.listNumber).arg(port.run.device);
}

// Two names of one device, told in the user's own words.
QString sameDeviceRefusal(const NamedPort& first, const NamedPort& second)
{
    // Both would read "--port all", so the list numbers tell them apart. It happens, for one, when
    // an environment variable names a device that another port stands for already.
    if (first.listNumber != 0 && second.listNumber != 0)
        return QStringLiteral("--port all finds one device twice: port %1 (%2) and port %3 (%4)")
            .arg(first.listNumber)
            .arg(first.run.device)
            .arg(second.listNumber)
            .arg(second.run.device);
    return QStringLiteral("%1 and %2 are one device").arg(typedName(first), typedName(second));
}

// The ports of the line with their devices, or nothing after saying why with
// the exit status in refusal.
std::optional<std::vector<PortRun>> portsFor(const Request& request, const platform::SerialPortList& ports,
                                             ExitStatus& refusal)
{
    // Most refusals are the line's fault; only the case of no port found changes this.
    refusal = ExitStatus::Usage;
    std::vector<NamedPort> named;
    for (const QString& port : request.ports) {
        // A device named "all" in the working folder is ./all.
        if (port == QLatin1String("all")) {
            // May be empty, which is no error yet: other --port values can still supply a port.
            const std::vector<NamedPort> found = allPorts(ports);
            named.insert(named.end(), found.begin(), found.end());
            continue;
        }
        const std::optional<QString> device = deviceFor(port, ports);
        if (!device) {
            refuseLine(QStringLiteral("--port takes 1 to %1, all, or a device name, not '%2'")
                           .arg(kPortCount)
                           .arg(port));
            return std::nullopt;
        }
        // A number is named by the device it stands for, as a device is.
        named.push_back(NamedPort{portRunOn(*device), port, 0});
    }
    // Compares each pair once, by device path and not by the typed text, so "--port 1 --port
    // /dev/ttyUSB0" is refused when port 1 stands for that device. Two runs on one device would
    // mix their traffic.
    for (std::size_t i = 0; i < named.size(); ++i)
        for (std::size_t k = 0; k < i; ++k)
            if (platform::serialDevicePath(named[i].run.device) ==
                platform::serialDevicePath(named[k].run.device)) {
                refuseLine(sameDeviceRefusal(named[k], named[i]));
                return std::nullopt;
            }
    // --port all may find several: --read still takes one.
    if (named.size() > 1 && request.action == Action::Read) {
        refuseLine(QStringLiteral("--read takes one port, and --port all found %1").arg(named.size()));
        return std::nullopt;
    }
    // Only "--port all" can lead here, since any other value adds a port or is refused above. The
    // line itself is right, so the status is that of a failure and not of wrong usage.
    if (named.empty()) {
        refusal = ExitStatus::Failure;
        platform::writeError(QStringLiteral("--port all: no serial port found"));
        return std::nullopt;
    }
    std::vector<PortRun> runs;
    for (const NamedPort& port : named)
        runs.push_back(port.run);
    return runs;
}

void listPorts(const platform::SerialPortList& ports)
{
    for (int n = 1; n <= ports.count(); ++n) {
        // The first line of the tool tip goes beside the caption, the others into brackets after
        // it. Split gives at least one entry even for an empty text, so takeFirst() has one to
        // take.
        QStringList lines = ports.port(n).toolTip.split(QLatin1Char('\n'));
        QString line = platform::serialPortCaption(n).leftJustified(9) + lines.takeFirst();
        if (!lines.isEmpty())
            line += QStringLiteral("  (") + lines.join(QStringLiteral(", ")) + QLatin1Char(')');
        writeText(stdout, line + QLatin1Char('\n'));
    }
}

QString shownName(const QString& file, const char* standardStream)
{
    return file == kStandardStream ? QString::fromLatin1(standardStream) : file;
}

void failure(const QString& subject, const QString& text)
{
    platform::writeError(subject + QStringLiteral(": ") + text);
}

// A memory image of another length is used all the same, as the window uses
// it, but a file of the wrong kind (a project file) is worth a word.
void warnAboutLength(const QString& shown, std::int64_t length)
{
    // The caller goes on with the image whatever is said here, and --quiet does not silence it.
    if (length == kMemorySize)
        return;
    if (length > kMemorySize)
        failure(shown,
                QStringLiteral("warning: longer than the %1 bytes of a memory image; only its first %1 "
                               "bytes are used")
                    .arg(kMemorySize));
    else
        failure(shown,
                QStringLiteral("warning: %1 bytes, not the %2 of a memory image; the missing bytes count "
                               "as 0xFF (all LEDs dark)")
                    .arg(length)
                    .arg(kMemorySize));
}

// The image the line names, read once before any port opens: standard input
// or the file. Nothing after saying why.
std::optional<MemoryImage> readImage(const QString& file)
{
    ImageFile read;
    if (file == kStandardStream) {
        QByteArray bytes;
        // These calls return an error when they fail and nothing when they succeed, so a value
        // here means failure.
        if (const auto failed = platform::readStandardInput(bytes)) {
            failure(QStringLiteral("standard input"), failed->text());
            return std::nullopt;
        }
        // A stream that ended before its first byte is a step before it that
        // failed (an export in a pipe), never a picture: taken as one, it
        // would leave the display dark. A file of any length is taken, as the
        // window takes it.
        if (bytes.isEmpty()) {
            failure(QStringLiteral("standard input"),
                    QStringLiteral("nothing arrived, so no memory image; the display is left as it was"));
            return std::nullopt;
        }
        read = imageFromBytes(bytes);
    } else if (const auto failed = readImageFile(file, read)) {
        failure(file, failed->text());
        return std::nullopt;
    }
    // The length is what was really read; the image itself has its fixed size by now and could not
    // show the difference.
    warnAboutLength(shownName(file, "standard input"), read.length);
    return read.image;
}

// A run abandoned with no signal recorded counts as stopped by SIGINT.
ExitStatus stoppedStatus(const platform::InterruptWatch& interrupts)
{
    return platform::exitStatusForSignal(interrupts.signalNumber() != 0 ? interrupts.signalNumber() : SIGINT);
}

QString partlyWritten(const QString& file)
{
    return QStringLiteral("the display may now hold part of ") + file;
}

// Everything that can fail without the display is tried before the port opens: the image is read,
// or the target of --read is checked. Only Program, Verify and Read come here, as runCommandLine()
// answers the other actions itself.
ExitStatus runOnOnePort(const Request& request, const PortRun& port)
{
    const QString shownFile = shownName(request.file, "standard input");
    // Stays empty for Read; Program and Verify, the two that dereference it, return early without
    // one.
    std::optional<MemoryImage> image;
    if (request.action == Action::Read) {
        // A read that could not be saved would have taken its time for nothing.
        if (request.file != kStandardStream) {
            // An early look only: the save after the read can still fail and is checked again
            // there.
            if (const auto refused = platform::saveRefusal(request.file)) {
                failure(request.file, QStringLiteral("cannot save: ") + refused->text());
                return ExitStatus::Failure;
            }
        }
    } else {
        image = readImage(request.file);
        if (!image)
            return ExitStatus::Failure;
    }

    ConsoleReport report(stdout, stderr, platform::isTerminal(stderr),
                         [] { return platform::terminalColumns(stderr); });
    report.setQuiet(request.quiet);
    platform::InterruptWatch interrupts;
    SerialChannel channel;
    // Declared after the channel it works through, so it is destroyed first.
    DeviceLink link(channel);
    report.follow(link, port.device);
    // The link calls below return only when the run is over; this signal is how a stop reaches
    // them meanwhile, and they then answer Abandoned.
    QObject::connect(&interrupts, &platform::InterruptWatch::interrupted, &link, &DeviceLink::abandon);

    MemoryImage memory{};
    DeviceLink::Result result = DeviceLink::Result::Failed;
    if (request.action == Action::Program)
        result = link.program(port.device, *image);
    else if (request.action == Action::Verify)
        result = link.verify(port.device, *image);
    else
        result = link.read(port.device, memory);
    // Comes before every message below, so that none of them lands on the line of the progress
    // display.
    report.finishLine();
    // Asked for Program alone: the other two actions leave the display's memory as it was.
    const bool partly = request.action == Action::Program && link.hasWrittenMemory();
    // The second test catches a signal that arrived as the run was ending: even a complete read is
    // then not saved, and the exit status is the signal's.
    if (result == DeviceLink::Result::Abandoned || interrupts.wasInterrupted()) {
        failure(port.device, platform::stopSignalText(interrupts.signalNumber()) +
                                 (partly ? QStringLiteral("; ") + partlyWritten(shownFile) : QString()));
        return stoppedStatus(interrupts);
    }
    if (result != DeviceLink::Result::Succeeded) {
        // Adds only the state of the display; the failure of the link itself is not told here.
        if (partly)
            failure(port.device, partlyWritten(shownFile));
        return ExitStatus::Failure;
    }
    if (request.action == Action::Read) {
        const QByteArray bytes(reinterpret_cast<const char*>(memory.data()), static_cast<int>(memory.size()));
        // Only the memory's bytes go to standard output. The "Memory saved" line is left out, as
        // it would end up in the data.
        if (request.file == kStandardStream) {
            if (const auto failed = platform::writeBytes(stdout, bytes)) {
                failure(QStringLiteral("standard output"), failed->text());
                return ExitStatus::Failure;
            }
            return ExitStatus::Success;
        }
        if (const auto failed = platform::saveFile(request.file, bytes, platform::FileTail::Drop)) {
            failure(request.file, QStringLiteral("cannot save: ") + failed->text());
            return ExitStatus::Failure;
        }
        report.result(QStringLiteral("Memory saved to ") + request.file);
    }
    return ExitStatus::Success;
}

// ParallelRun leaves each port's result, message and written flag in runs, which is why the vector
// comes by reference and is read again after run(). Read never gets here, since portsFor() refuses
// it more than one port.
ExitStatus runOnSeveralPorts(const Request& request, std::vector<PortRun>& runs)
{
    // Read once and shared by all the ports, as standard input could not be read again for the
    // second.
    const std::optional<MemoryImage> image = readImage(request.file);
    if (!image)
        return ExitStatus::Failure;
    const QString shownFile = shownName(request.file, "standard input");
    platform::InterruptWatch interrupts;
    // The last argument chooses comparing; false means programming.
    ParallelRun parallel(runs, *image, request.action == Action::Verify);
    QObject::connect(&interrupts, &platform::InterruptWatch::interrupted, &parallel, &ParallelRun::abandon);
    parallel.run();

    int succeeded = 0;
    // In the order of the command line, whichever display finished first. Successes go to standard
    // output, the rest to standard error.
    for (const PortRun& run : runs) {
        const bool partly = request.action == Action::Program && run.wroteMemory;
        if (run.result == DeviceLink::Result::Succeeded) {
            ++succeeded;
            if (!request.quiet)
                writeText(stdout, run.device + QStringLiteral(": ") + run.message + QLatin1Char('\n'));
        } else if (run.result == DeviceLink::Result::Abandoned) {
            failure(run.device, platform::stopSignalText(interrupts.signalNumber()) +
                                    (partly ? QStringLiteral("; ") + partlyWritten(shownFile) : QString()));
        } else {
            failure(run.device, run.message);
            if (partly)
                failure(run.device, partlyWritten(shownFile));
        }
    }
    // Stopped ports count as failed too: of three displays with two done and one stopped, the
    // summary says "3 displays: 2 programmed, 1 not".
    const int failed = static_cast<int>(runs.size()) - succeeded;
    const QString done =
        request.action == Action::Verify ? QStringLiteral("compared") : QStringLiteral("programmed");
    const QString summary =
        QStringLiteral("%1 displays: %2 %3, %4 not").arg(runs.size()).arg(succeeded).arg(done).arg(failed);
    // Tested before the failures, so a signal decides the exit status even when every port had
    // succeeded or some had failed by themselves.
    if (interrupts.wasInterrupted()) {
        platform::writeError(summary);
        return stoppedStatus(interrupts);
    }
    // One failed port is enough for the failure status, and the summary is then shown even with
    // --quiet.
    if (failed > 0) {
        platform::writeError(summary);
        return ExitStatus::Failure;
    }
    if (!request.quiet)
        writeText(stdout, summary + QLatin1Char('\n'));
    return ExitStatus::Success;
}

}  // namespace

// Picks the window only for a line with no option and at most one file. Main calls it before any
// application object exists, so it just parses and prints nothing; runCommandLine() parses the
// same line again and explains what is wrong with it.
StartRequest startRequestFor(const QStringList& arguments)
{
    Parser p;
    // A line the parser refuses goes to the command line, which says why.
    if (!p.parser.parse(arguments))
        return {};
    for (std::size_t row = 0; row < kOptions.size(); ++row)
        if (p.isSet(row))
            return {};
    const QStringList positional = p.parser.positionalArguments();
    // Two files are no window's line; parse() then refuses the first as an unknown argument.
    if (positional.size() > 1)
        return {};
    // The name is empty when no file was given, and main then loads nothing.
    return StartRequest{true, positional.value(0)};
}

// Needs the application object, for the program's name among others. The steps go from cheap to
// costly: parse, answer what needs no port, build the port list, settle the devices, and only then
// run.
ExitStatus runCommandLine(const QStringList& arguments)
{
    Parser parser;
    const std::optional<Request> request = parse(parser, arguments);
    if (!request)
        return ExitStatus::Usage;
    switch (request->action) {
    case Action::Help:
        writeText(stdout, helpText(parser.parser));
        return ExitStatus::Success;
    case Action::Version:
        writeText(stdout,
                  programName() + QLatin1Char(' ') + QStringLiteral(WHIRLAN_VERSION) + QLatin1Char('\n'));
        return ExitStatus::Success;
    case Action::Window:
        // The window's line reaches here only without a window to open.
        platform::writeError(QStringLiteral("the window needs a display"));
        return ExitStatus::Failure;
    // The remaining actions all need the port list, which help and version do without.
    default:
        break;
    }
    const platform::SerialPortList ports(kPortCount);
    if (request->action == Action::ListPorts) {
        listPorts(ports);
        return ExitStatus::Success;
    }
    ExitStatus refusal = ExitStatus::Usage;
    std::optional<std::vector<PortRun>> runs = portsFor(*request, ports, refusal);
    if (!runs)
        return refusal;
    // A second stop signal ends the program at once, but not with a port left
    // in low-latency mode.
    platform::InterruptWatch::setLastWords(&platform::SerialLatency::restoreAllNow);
    // portsFor() never returns an empty list, so there is a front(). One port gets the full
    // progress report, several share a ParallelRun with a result line each.
    if (runs->size() == 1)
        return runOnOnePort(*request, runs->front());
    return runOnSeveralPorts(*request, *runs);
}

}  // namespace whirlan::programmer
