// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmer/commandline.h"

#include "platform/core/console.h"
#include "platform/core/savefile.h"
#include "platform/serial/serialportlist.h"
#include "programmer/consolereport.h"
#include "programmer/link.h"
#include "programmer/serialchannel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <optional>

namespace whirlan::programmer {

namespace {

using platform::ExitStatus;
using platform::kPortCount;
using platform::writeText;

enum class Action { Window, Help, Version, ListPorts, Program, Verify, Read };

// The options, one row each: what the parser takes and what --help says.
struct OptionRow {
    Action action;  // Action::Window for an option that selects nothing to do
    // Comma-separated; Parser splits it, so "h,help" becomes the two names h and help.
    const char* names;
    // Empty for an option without a value. parse tests its first character to choose between
    // counting the values given and asking whether the option is set at all.
    const char* valueName;
    const char* description;
};

constexpr std::array<OptionRow, 7> kOptions{{
    {Action::Window, "port", "N|DEVICE",
     "The serial port: N is 1 to 10, item \"COM  N\" of the window's list (see --list-ports), DEVICE a "
     "device such as /dev/ttyUSB0; port 1 when not given."},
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
    {Action::Version, "version", "", "The program's version."},
}};

const char kSynopsis[] = "Usage: %1 [FILE]\n"
                         "       %1 [--port N|DEVICE] --program FILE\n"
                         "       %1 [--port N|DEVICE] --verify FILE\n"
                         "       %1 [--port N|DEVICE] --read OUT\n"
                         "       %1 --list-ports\n"
                         "       %1 --help | --version\n"
                         "\n"
                         "Loads a memory image into the display over a serial port. Without options it\n"
                         "opens its window, with the memory image FILE loaded when one is given, as\n"
                         "\"Load File\" loads it. Any option selects the command line: it runs without a\n"
                         "window and without a display, on the same run and with the same texts as the\n"
                         "window.";

const char kDetails[] =
    "Port N opens the device named by the environment variable PROGRAMMER_COM<N>\n"
    "when it is set, else the N-th serial device the system reports (USB adapters\n"
    "first, by name), and /dev/ttyS<N-1> beyond them.\n"
    "\n"
    "Progress goes to standard error: a bar on a terminal, plain lines otherwise\n"
    "(the status texts of the window, and every tenth of a phase as 10%..100%).\n"
    "The result goes to standard output in the window's words: \"Memory succesfull\n"
    "compared\", or the failure (\"No answer from device\", \"Write error, adress:  N\",\n"
    "\"Read error, adress:  N\", a port's or a file's error number and text). A read\n"
    "that succeeds prints \"Memory saved to OUT\".\n"
    "\n"
    "Exit status: 0 success; 1 a failure of the device, the port or a file; 2 a\n"
    "wrong command line; 130 interrupted. Ctrl+C (or SIGTERM) stops the run at\n"
    "once: the port and the file are closed, and --read writes nothing. A second\n"
    "Ctrl+C ends the program without waiting for that.\n";

struct Request {
    Action action = Action::Window;
    QString port = QStringLiteral("1");
    QString file;
};

// The parser with every option of the table; options[i] belongs to kOptions[i].
struct Parser {
    QCommandLineParser parser;
    // Kept because the parser is asked for an option's values and presence by the option itself;
    // the loops reach it by row number.
    std::vector<QCommandLineOption> options;

    Parser()
    {
        for (const OptionRow& row : kOptions) {
            QCommandLineOption option(QString::fromLatin1(row.names).split(QLatin1Char(',')),
                                      QString::fromLatin1(row.description),
                                      QString::fromLatin1(row.valueName));
            parser.addOption(option);
            options.push_back(option);
        }
        // This feeds the help text only. Qt does not limit the number of arguments by it, so parse
        // and startRequestFor count them themselves.
        parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The window's memory image."),
                                     QStringLiteral("[FILE]"));
    }
    bool isSet(std::size_t row) const { return parser.isSet(options[row]); }
};

constexpr std::size_t kPortRow = 0;

QString programName()
{
    return QCoreApplication::applicationName();
}

QString helpText(const QCommandLineParser& parser)
{
    // Usage line, synopsis and options come from Qt, in that order, and the details go below them.
    // The synopsis is there only if parse has set the description on this parser before.
    QString text = parser.helpText();
    // Qt's first line names the program once more; the synopsis says it all.
    text = text.mid(text.indexOf(QLatin1Char('\n')) + 1);
    return text + QLatin1Char('\n') + QString::fromLatin1(kDetails);
}

// Nothing, after saying why on the error stream, when the line is unusable.
std::optional<Request> parse(Parser& p, const QStringList& arguments)
{
    auto refuse = [](QString why) -> std::optional<Request> {
        if (why.endsWith(QLatin1Char('.')))
            why.chop(1);
        writeText(stderr, programName() + QStringLiteral(": ") + why + QStringLiteral(" (see --help)\n"));
        return std::nullopt;
    };
    p.parser.setApplicationDescription(QString::fromLatin1(kSynopsis).arg(programName()));
    if (!p.parser.parse(arguments))
        return refuse(p.parser.errorText());

    Request request;
    int actions = 0;
    bool anyOption = false;
    for (std::size_t row = 0; row < kOptions.size(); ++row) {
        const QStringList values = p.parser.values(p.options[row]);
        const int times =
            kOptions[row].valueName[0] ? static_cast<int>(values.size()) : (p.isSet(row) ? 1 : 0);
        anyOption = anyOption || times > 0;
        if (times == 0)
            continue;
        const Action action = kOptions[row].action;
        // --help and --version answer whatever else the line holds.
        if (action == Action::Help || action == Action::Version) {
            request.action = action;
            return request;
        }
        if (row == kPortRow) {
            request.port = values.last();
            continue;
        }
        actions += times;
        request.action = action;
        if (!values.isEmpty()) {
            if (values.first().isEmpty())
                return refuse(QLatin1String("--") + p.options[row].names().constFirst() +
                              QStringLiteral(" needs a file name"));
            request.file = values.first();
        }
    }
    const QStringList positional = p.parser.positionalArguments();
    if (!anyOption && positional.size() <= 1) {
        request.file = positional.value(0);
        return request;
    }
    if (!positional.isEmpty())
        return refuse(QStringLiteral("unknown argument '%1'").arg(positional.first()));
    if (actions > 1)
        return refuse(QStringLiteral("one of --program, --verify, --read and --list-ports at a time"));
    if (actions == 0)
        return refuse(QStringLiteral("nothing to do: --program, --verify, --read or --list-ports"));
    return request;
}

// A port number picks from the port list, anything else names the device.
std::optional<QString> deviceFor(const QString& port, const platform::SerialPortList& ports)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (port.isEmpty())
        return std::nullopt;
    // Whatever is not made of digits alone passes through unchecked, so "COM3" or "-1" counts as a
    // device name and fails, if at all, when it is opened.
    if (!digits.match(port).hasMatch())
        return port;
    // toInt() gives 0 for a number too large for an int, so the range check refuses that just as
    // it refuses "0". Leading zeros do not matter: "03" is port 3.
    const int number = port.toInt();
    if (number < 1 || number > ports.count())
        return std::nullopt;
    return ports.port(number).device;
}

void listPorts(const platform::SerialPortList& ports)
{
    for (int n = 1; n <= ports.count(); ++n) {
        // The first line of the tooltip goes beside the caption and the rest into brackets: lines
        // A, B and C print as "A  (B, C)". split() returns at least one element, so takeFirst()
        // has something to take even from an empty tooltip.
        QStringList lines = ports.port(n).toolTip.split(QLatin1Char('\n'));
        QString line = platform::serialPortCaption(n).leftJustified(9) + lines.takeFirst();
        if (!lines.isEmpty())
            line += QStringLiteral("  (") + lines.join(QStringLiteral(", ")) + QLatin1Char(')');
        writeText(stdout, line + QLatin1Char('\n'));
    }
}

}  // namespace

// Parses the line without printing anything. A default StartRequest has window false, so each
// early return here means the command line, where parse goes over the same arguments again and
// reports what is wrong.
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
    // Two arguments without an option are no window line; parse refuses them as unknown.
    if (positional.size() > 1)
        return {};
    return StartRequest{true, positional.value(0)};
}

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
    default:
        break;
    }
    const platform::SerialPortList ports(kPortCount);
    if (request->action == Action::ListPorts) {
        listPorts(ports);
        return ExitStatus::Success;
    }
    const std::optional<QString> device = deviceFor(request->port, ports);
    if (!device) {
        writeText(stderr,
                  programName() +
                      QStringLiteral(": --port takes 1 to %1 or a device name, not '%2' (see --help)\n")
                          .arg(kPortCount)
                          .arg(request->port));
        return ExitStatus::Usage;
    }

    ConsoleReport report(stdout, stderr, platform::isTerminal(stderr));
    // A read that could not be saved would have taken its time for nothing.
    if (request->action == Action::Read && !platform::canSave(request->file)) {
        report.showMessage(QStringLiteral("Cannot save ") + request->file);
        return ExitStatus::Failure;
    }

    platform::InterruptWatch interrupts;
    SerialChannel channel;
    DeviceLink link(channel, report);
    report.follow(link);
    QObject::connect(&interrupts, &platform::InterruptWatch::interrupted, &link, &DeviceLink::abandon);

    MemoryImage memory{};
    DeviceLink::Result result = DeviceLink::Result::Failed;
    if (request->action == Action::Program)
        result = link.programChip(*device, request->file);
    else if (request->action == Action::Verify)
        result = link.verifyChip(*device, request->file);
    else
        result = link.readChip(*device, memory);
    report.finishLine();
    if (result == DeviceLink::Result::Abandoned || interrupts.wasInterrupted()) {
        writeText(stderr, programName() + QStringLiteral(": interrupted\n"));
        return ExitStatus::Interrupted;
    }
    if (result != DeviceLink::Result::Succeeded)
        return ExitStatus::Failure;
    if (request->action == Action::Read) {
        const QByteArray bytes(reinterpret_cast<const char*>(memory.data()), static_cast<int>(memory.size()));
        if (const auto failure = platform::saveFile(request->file, bytes, platform::FileTail::Drop)) {
            report.showMessage(failure->text());
            return ExitStatus::Failure;
        }
        report.showMessage(QStringLiteral("Memory saved to ") + request->file);
    }
    return ExitStatus::Success;
}

}  // namespace whirlan::programmer
