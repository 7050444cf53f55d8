// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace whirlan::editor {

// What the editor's command line asks for.
struct CommandLine {
    enum class Action {
        OpenWindow,   // start the window, opening file when there is one
        ShowHelp,     // print text on standard output and end with status 0
        ShowVersion,  // the same
        Refuse,       // print text on standard error and end with kUsageError
    };
    Action action = Action::OpenWindow;
    QString file;
    QString text;
};

// The exit status of a wrong command line, as in the other programs.
inline constexpr int kUsageError = 2;

// Reads the arguments, the program's path first: --help, --version and at
// most one file, a project or a photograph.
// The arguments without Qt's own options (-platform xcb, -style fusion, ...),
// as the application leaves them: the command line as far as it can be read
// before the application exists.
QStringList withoutQtOptions(const QStringList& arguments);

CommandLine readCommandLine(const QStringList& arguments);

}  // namespace whirlan::editor
