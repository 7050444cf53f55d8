// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/commandline.h"
#include "editor/core/redraw.h"
#include "editor/window/window.h"
#include "platform/core/programfolder.h"
#include "platform/core/qtmessages.h"
#include "platform/core/translations.h"
#include "platform/core/windowfont.h"
#include "platform/widgets/qtuserdialogs.h"
#include "platform/widgets/readfontsahead.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

using whirlan::editor::CommandLine;

// Prints what the command line answers instead of a window; the exit status.
int answer(const CommandLine& line)
{
    const bool refused = line.action == CommandLine::Action::Refuse;
    std::fputs(line.text.toLocal8Bit().constData(), refused ? stderr : stdout);
    return refused ? whirlan::editor::kUsageError : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    whirlan::platform::prefixQtMessages(QStringLiteral("whirlan"));
    // --help and --version answer before the application connects to a
    // display, so they work over ssh and for help2man at build time.
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine early =
        whirlan::editor::readCommandLine(whirlan::editor::withoutQtOptions(rawArguments));
    if (early.action == CommandLine::Action::ShowHelp || early.action == CommandLine::Action::ShowVersion)
        return answer(early);

    if (early.action == CommandLine::Action::OpenWindow)
        whirlan::platform::readFontsAhead();

    // Without a display a wrong command line is still a usage error; a right
    // one ends with one line saying why no window opens.
    std::optional<whirlan::platform::DisplayStart> displayStart;
    displayStart.emplace([&early](const QString& reason) {
        if (early.action == CommandLine::Action::Refuse)
            return answer(early);
        std::fputs(
            QStringLiteral("whirlan: cannot open a display: %1\n").arg(reason).toLocal8Bit().constData(),
            stderr);
        return 1;
    });
    // The application takes Qt's own options out of the arguments first.
    QApplication app(argc, argv);
    displayStart.reset();
    QApplication::setApplicationName(QStringLiteral("Whirlan"));
    QApplication::setApplicationVersion(QStringLiteral(WHIRLAN_VERSION));
    const CommandLine line = whirlan::editor::readCommandLine(QApplication::arguments());
    if (line.action != CommandLine::Action::OpenWindow)
        return answer(line);
    whirlan::editor::EditorWindow::prepareFirstFrame();
    // Ties the window to its menu entry and icon on desktops that ask.
    QGuiApplication::setDesktopFileName(QStringLiteral("whirlan"));
    whirlan::platform::waitForFontsReadAhead();
    whirlan::platform::useWindowFont();
    whirlan::platform::installTranslations(app, QStringLiteral("whirlan"));

    whirlan::platform::QtUserDialogs dialogs(QStringLiteral("Whirlan"));
    whirlan::editor::EditorEnvironment environment;
    environment.programFolder = whirlan::platform::programFolder();
    const whirlan::platform::SettingsFile offsets =
        whirlan::platform::settingsFile(QStringLiteral("offset.dat"), whirlan::editor::kBackdropFileName);
    environment.offsetsFile = offsets.path;
    environment.offsetsFileStartsFrom = offsets.startsFrom;

    whirlan::editor::EditorWindow window(dialogs, environment);
    dialogs.setParentWindow(&window);
    window.start();
    window.placeOnScreen();
    window.show();
    // Opened once the window is up, so a failure box has it as its parent.
    if (!line.file.isEmpty())
        QTimer::singleShot(0, &window, [&window, file = line.file] { window.openGivenFile(file); });
    return app.exec();
}
