// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/commandline.h"

#include <QCommandLineParser>

namespace whirlan::editor {

namespace {

// Turns the program's arguments into an action with the text to print or the file to open;
// printing and opening are left to the caller. Parsing reports an error instead of ending the
// program, so a wrong command line comes back as a refusal. Before the application exists, Qt's
// own options are still among the arguments and have to be filtered out first, or the parser would
// refuse them as unknown.
const QString kCommand = QStringLiteral("whirlan");

const QString kDescription =
    QStringLiteral("Whirlan, the picture editor of the spinning LED display: draws and traces\n"
                   "pictures on its polar grid of 32 rings and 256 sectors, saves them as\n"
                   "projects (.pov) and exports the display's memory image (.BIN).\n"
                   "\n"
                   "FILE, when given, is opened as the window's commands open it: a project\n"
                   "(.pov) as \"Open\" does, any other file as a photograph laid under the grid,\n"
                   "as \"Load\" does. A file that cannot be opened shows the same box as there.\n"
                   "Qt's own options (-platform, -style, ...) are taken as in any Qt program.");

}  // namespace

// Walks the list once and keeps the first entry, the program's path, whatever it says. From
// "whirlan -style fusion a.pov" it leaves "whirlan a.pov".
QStringList withoutQtOptions(const QStringList& arguments)
{
    // Those that take a value, as the next argument or after "=".
    static const QStringList withValue{
        "-platform",    "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
        "-qwindowicon", "-qwindowtitle",       "-session",       "-style",  "-stylesheet",
        "-display",     "-geometry",           "-qmljsdebugger"};
    static const QStringList flags{"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};
    QStringList kept;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // What follows "--" is no option, so it is kept unread, with the "--" itself, which the
        // parser needs to tell the same.
        if (i > 0 && argument == QLatin1String("--")) {
            kept << arguments.mid(i);
            break;
        }
        // Skips the value too; when the option comes last, the index just passes the end and the
        // loop stops.
        if (i > 0 && withValue.contains(argument)) {
            ++i;
            continue;
        }
        // Compares the part before the first "=", so "-style=fusion" goes as one argument. A flag
        // has to match whole.
        if (i > 0 &&
            (flags.contains(argument) || withValue.contains(argument.section(QLatin1Char('='), 0, 0))))
            continue;
        kept << argument;
    }
    return kept;
}

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    const QCommandLineOption help(QStringList{"h", "help"}, QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringList{"v", "version"}, QStringLiteral("Show the version."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A project or a photograph to open."),
                                 QStringLiteral("[FILE]"));

    const bool parsed = parser.parse(arguments);
    // Help wins over version, and both over the count of files, but an unknown option beside them
    // is still refused.
    if (parsed && parser.isSet(help)) {
        // The usage line names the command, not the path it was started by.
        const QString text = parser.helpText();
        return {CommandLine::Action::ShowHelp, QString(),
                QStringLiteral("Usage: %1 [options] [FILE]\n").arg(kCommand) + text.section('\n', 1)};
    }
    if (parsed && parser.isSet(version))
        return {CommandLine::Action::ShowVersion, QString(),
                QStringLiteral("%1 %2\n").arg(kCommand, QStringLiteral(WHIRLAN_VERSION))};
    if (!parsed)
        return {CommandLine::Action::Refuse, QString(),
                QStringLiteral("%1: %2 (see --help)\n").arg(kCommand, parser.errorText())};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return {
            CommandLine::Action::Refuse, QString(),
            QStringLiteral("%1: one file at most, not %2 (see --help)\n").arg(kCommand).arg(files.size())};
    // Without a file, value(0) gives an empty string, which the caller takes as nothing to open.
    return {CommandLine::Action::OpenWindow, files.value(0), QString()};
}

}  // namespace whirlan::editor
