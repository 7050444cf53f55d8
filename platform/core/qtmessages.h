// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace whirlan::platform {

// Qt's own messages go to standard error as every line of the program does:
// each line starts with the program's name ("whirlan-convert: ..."). Qt's
// note that XDG_RUNTIME_DIR is not set is dropped: Qt then makes a runtime
// folder of its own, private to the user, which is all the programs need of
// one. Installed once, first thing in main.
void prefixQtMessages(const QString& program);

// While one lives, a window system that cannot be reached (no display, a
// platform that does not load) ends the program with `failed`'s words and
// exit status instead of Qt's abort. `failed` gets the reason Qt gave ("could
// not connect to display :0"); it runs once, on the thread that starts the
// application, and the program ends right after it. Qt's messages about the
// platform while it starts are kept back: they are the reason if the start
// fails, and are said after it if it does not.
class DisplayStart {
public:
    explicit DisplayStart(std::function<int(const QString& reason)> failed);
    ~DisplayStart();
    DisplayStart(const DisplayStart&) = delete;
    DisplayStart& operator=(const DisplayStart&) = delete;
};

}  // namespace whirlan::platform
