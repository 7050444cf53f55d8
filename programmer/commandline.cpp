// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmer/commandline.h"

#include "platform/core/console.h"
#include "platform/core/savefile.h"
#include "platform/serial/serialportlist.h"
#include "programmer/consolereport.h"
#include "programmer/link.h"
#include "programmer/serialchannel.h"

#include <QRegularExpression>

#include <cstdio>
#include <optional>

namespace whirlan::programmer {

namespace {

constexpr int kPortCount = 10;

const char kHelp[] = "Usage: programmer [--port N|DEVICE] --program FILE\n"
                     "       programmer [--port N|DEVICE] --verify FILE\n"
                     "       programmer [--port N|DEVICE] --read OUT\n"
                     "       programmer --list-ports\n"
                     "       programmer --help\n"
                     "\n"
                     "Without arguments programmer opens its window. With them it runs without a\n"
                     "window and without a display, on the same run and with the same texts as the\n"
                     "window.\n"
                     "\n"
                     "  --port N|DEVICE  the serial port: N is 1 to 10, item \"COM  N\" of the window's\n"
                     "                   list (see --list-ports), DEVICE a device such as\n"
                     "                   /dev/ttyUSB0; port 1 when not given\n"
                     "  --program FILE   detect the display, write the memory image FILE into it\n"
                     "                   (3072 bytes; missing bytes count as 0xFF, all LEDs dark),\n"
                     "                   read it back and compare\n"
                     "  --verify FILE    detect the display, read its memory back and compare it\n"
                     "                   with FILE; nothing is written\n"
                     "  --read OUT       detect the display and read all 3072 bytes of its memory\n"
                     "                   into the file OUT, written only once every byte was read\n"
                     "  --list-ports     the ports 1 to 10 and the devices they open\n"
                     "  -h, --help       this text\n"
                     "\n"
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

enum class Action { Help, ListPorts, Program, Verify, Read };

struct Request {
    Action action = Action::Help;
    QString port = QStringLiteral("1");
    QString file;
};

void print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// Nothing, after saying why on the error stream, when the line is unusable.
std::optional<Request> parse(const QStringList& arguments)
{
    Request request;
    std::optional<Action> action;
    auto refuse = [](const QString& why) -> std::optional<Request> {
        print(stderr, QStringLiteral("programmer: ") + why + QStringLiteral(" (see --help)\n"));
        return std::nullopt;
    };
    for (int i = 1; i < arguments.size(); ++i) {
        QString name = arguments[i];
        std::optional<QString> value;
        // "--read=OUT" as well as "--read OUT".
        if (name.startsWith(QLatin1String("--")) && name.contains(QLatin1Char('='))) {
            value = name.mid(name.indexOf(QLatin1Char('=')) + 1);
            name = name.left(name.indexOf(QLatin1Char('=')));
        }
        if (name == QLatin1String("-h") || name == QLatin1String("--help")) {
            request.action = Action::Help;
            return request;
        }
        const bool takesFile = name == QLatin1String("--program") || name == QLatin1String("--verify") ||
                               name == QLatin1String("--read");
        if (!takesFile && name != QLatin1String("--port") && name != QLatin1String("--list-ports"))
            return refuse(QStringLiteral("unknown argument '%1'").arg(arguments[i]));
        if (name == QLatin1String("--list-ports")) {
            if (value)
                return refuse(QStringLiteral("--list-ports takes no value"));
        } else if (!value) {
            if (i + 1 >= arguments.size())
                return refuse(name + QStringLiteral(" needs a value"));
            value = arguments[++i];
        }
        if (name == QLatin1String("--port")) {
            request.port = *value;
            continue;
        }
        if (action)
            return refuse(QStringLiteral("one of --program, --verify, --read and --list-ports at a time"));
        if (takesFile && value->isEmpty())
            return refuse(name + QStringLiteral(" needs a file name"));
        action = name == QLatin1String("--program")  ? Action::Program
                 : name == QLatin1String("--verify") ? Action::Verify
                 : name == QLatin1String("--read")   ? Action::Read
                                                     : Action::ListPorts;
        if (takesFile)
            request.file = *value;
    }
    if (!action)
        return refuse(QStringLiteral("nothing to do: --program, --verify, --read or --list-ports"));
    request.action = *action;
    return request;
}

// A port number picks from the port list, anything else names the device.
std::optional<QString> deviceFor(const QString& port, const platform::SerialPortList& ports)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (port.isEmpty())
        return std::nullopt;
    if (!digits.match(port).hasMatch())
        return port;
    const int number = port.toInt();
    if (number < 1 || number > ports.count())
        return std::nullopt;
    return ports.port(number).device;
}

void listPorts(const platform::SerialPortList& ports)
{
    for (int n = 1; n <= ports.count(); ++n) {
        QStringList lines = ports.port(n).toolTip.split(QLatin1Char('\n'));
        QString line = platform::serialPortCaption(n).leftJustified(9) + lines.takeFirst();
        if (!lines.isEmpty())
            line += QStringLiteral("  (") + lines.join(QStringLiteral(", ")) + QLatin1Char(')');
        print(stdout, line + QLatin1Char('\n'));
    }
}

}  // namespace

ExitStatus runCommandLine(const QStringList& arguments)
{
    const std::optional<Request> request = parse(arguments);
    if (!request)
        return ExitStatus::Usage;
    if (request->action == Action::Help) {
        print(stdout, QString::fromLatin1(kHelp));
        return ExitStatus::Success;
    }
    const platform::SerialPortList ports(kPortCount);
    if (request->action == Action::ListPorts) {
        listPorts(ports);
        return ExitStatus::Success;
    }
    const std::optional<QString> device = deviceFor(request->port, ports);
    if (!device) {
        print(stderr,
              QStringLiteral("programmer: --port takes 1 to %1 or a device name, not '%2' (see --help)\n")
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
    switch (request->action) {
    case Action::Program:
        result = link.programChip(*device, request->file);
        break;
    case Action::Verify:
        result = link.verifyChip(*device, request->file);
        break;
    case Action::Read:
        result = link.readChip(*device, memory);
        break;
    case Action::Help:
    case Action::ListPorts:
        break;
    }
    report.finishLine();
    if (result == DeviceLink::Result::Abandoned || interrupts.wasInterrupted()) {
        print(stderr, QStringLiteral("programmer: interrupted\n"));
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
