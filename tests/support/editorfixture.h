// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/window/window.h"
#include "platform/core/canvas.h"
#include "tests/support/filebytes.h"
#include "tests/support/scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// A real editor window with a scripted user, in a fresh folder of its own and
// with the backdrop from the source tree. Ending the program is only recorded.
// Nothing that can fail happens before start(), so a test prepares its files
// in the folder and then begins with QVERIFY(f.start()).
struct EditorFixture {
    // The fixture's folder as working folder catches what the editor writes
    // there ("debug.txt"); the previous one comes back when the fixture ends.
    enum class WorkingFolder { Unchanged, FixtureFolder };

    explicit EditorFixture(WorkingFolder working = WorkingFolder::Unchanged)
    {
        if (working == WorkingFolder::FixtureFolder) {
            m_previousWorkingFolder = QDir::currentPath();
            m_workingFolderSet = folder.isValid() && QDir::setCurrent(folder.path());
        }
    }
    ~EditorFixture()
    {
        window.reset();
        if (!m_previousWorkingFolder.isEmpty())
            QDir::setCurrent(m_previousWorkingFolder);
    }
    EditorFixture(const EditorFixture&) = delete;
    EditorFixture& operator=(const EditorFixture&) = delete;

    // Creates the window, which reads its offsets from offsetsPath or else
    // from "offset.dat" in the folder (a per-user offsetsPath starting from
    // offsetsStartsFrom), shows it and waits until it is exposed. False, with
    // the reason as a warning, when any step of that failed.
    [[nodiscard]] bool start(const QString& offsetsPath = {}, const QString& offsetsStartsFrom = {})
    {
        if (!folder.isValid())
            return setUpFailed("no temporary folder");
        if (!m_previousWorkingFolder.isEmpty() && !m_workingFolderSet)
            return setUpFailed("the working folder could not be changed");
        dialogs.onUnexpected = [](const QString& what) { QFAIL(qPrintable(what)); };
        whirlan::editor::EditorEnvironment environment;
        environment.programFolder = programFolder;
        environment.offsetsFile = offsetsPath.isEmpty() ? offsetsFile() : offsetsPath;
        environment.offsetsFileStartsFrom = offsetsStartsFrom;
        environment.endProgram = [this] { ++endRequests; };
        environment.askRingText = [this](const whirlan::editor::RingText& startWith,
                                         const std::function<void(const whirlan::editor::RingText&)>& preview)
            -> std::optional<whirlan::editor::RingText> {
            if (ringTextAnswer)
                return ringTextAnswer(startWith, preview);
            dialogs.onUnexpected(QStringLiteral("the text dialog"));
            return std::nullopt;
        };
        environment.askAdjustment =
            [this](const whirlan::editor::PhotoAdjustment& startWith, bool dithered,
                   const std::function<void(const whirlan::editor::PhotoAdjustment&)>& preview)
            -> std::optional<whirlan::editor::PhotoAdjustment> {
            if (adjustmentAnswer)
                return adjustmentAnswer(startWith, dithered, preview);
            dialogs.onUnexpected(QStringLiteral("the adjustment dialog"));
            return std::nullopt;
        };
        if (recentProjectsFile.isEmpty())
            recentProjectsFile = m_settingsFolder.filePath(QStringLiteral("recent.ini"));
        environment.recentProjectsFile = recentProjectsFile;
        environment.sentImagesFolder = sentImagesFolder();
        environment.startProgram = [this](const QString& program,
                                          const QStringList& arguments) -> std::optional<QString> {
            programsStarted.push_back({program, arguments});
            return programStartFailure;
        };
        window = std::make_unique<whirlan::editor::EditorWindow>(dialogs, environment);
        window->start();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return setUpFailed("the window was never exposed");
        return true;
    }

    // The caption as the window shows it: Qt's unsaved mark "*" at its end
    // while the picture is not the one last opened or saved.
    // start(), then the window made the active one, so keys reach its focus.
    [[nodiscard]] bool startActive()
    {
        if (!start())
            return false;
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
    // Presses Tab until the control of that name has the focus; false when
    // the focus went round every control without reaching it.
    bool tabTo(const QString& name)
    {
        for (int presses = 0; presses < 100; ++presses) {
            QWidget* focus = QApplication::focusWidget();
            if (focus && focus->objectName() == name)
                return true;
            QTest::keyClick(focus ? focus : window.get(), Qt::Key_Tab);
        }
        return false;
    }

    QString caption() const { return window->windowHandle()->title(); }

    QString path(const QString& name) const { return folder.filePath(name); }
    QString offsetsFile() const { return path(QStringLiteral("offset.dat")); }

    template <typename T> T* child(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    // The redraw timer that paces a stroke's dots.
    QTimer& redrawTimer() const { return *child<QTimer>("Timer1"); }
    // A menu command, as the user picks it.
    void trigger(const char* action) const { child<QAction>(action)->trigger(); }
    // The next file dialog's answer: a path, or std::nullopt for a cancel.
    void answer(const std::optional<QString>& path) { dialogs.fileAnswers.push_back(path); }

    // Changes the picture's cells as if the editor had started with them:
    // no step to undo, and saved.
    void setCells(const std::function<void(whirlan::editor::PointColorTable&)>& change)
    {
        whirlan::editor::PointColorTable cells = window->session().picture().PointColor;
        change(cells);
        window->session().startFrom(cells);
    }
    void setCell(std::size_t cell, std::uint8_t colour)
    {
        setCells([&](whirlan::editor::PointColorTable& PointColor) { PointColor[cell] = colour; });
    }

    // The picture's cells 1..8192 as a project file holds them.
    QByteArray cellBytes() const
    {
        return bytesOf(window->session().picture().PointColor, whirlan::editor::kFirstCell,
                       whirlan::editor::kCellCount);
    }

    // The status bar's message, drawn from its left edge up to the first of
    // the state shown beside it, fits there whole.
    bool statusMessageFits() const
    {
        const QStatusBar& bar = *window->statusBar();
        int right = bar.width() - 12;
        for (const QWidget* state : bar.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (state->isVisible())
                right = std::min(right, state->x() - 2);
        return bar.fontMetrics().horizontalAdvance(bar.currentMessage()) <= right - 6;
    }

    QTemporaryDir folder;
    // Where the window finds what it ships with: the source tree's resources,
    // unless a test lays out an installation of its own.
    QString programFolder = QStringLiteral(WHIRLAN_RESOURCES_DIR);
    whirlan::platform::ScriptedDialogs dialogs;
    int endRequests = 0;
    // Stands in for the "Text along a Ring" dialog: gets what it opens with
    // and the preview to call while "open", returns the answer (nothing for
    // Cancel). A dialog the test did not expect fails it.
    whirlan::editor::RingTextPrompt ringTextAnswer;
    // The same for "Photo" > "Adjust...".
    whirlan::editor::AdjustmentPrompt adjustmentAnswer;
    std::unique_ptr<whirlan::editor::EditorWindow> window;
    // Where "Open Recent" keeps its list: a folder of the fixture's own
    // beside its folder, unless set before start().
    QString recentProjectsFile;
    // The programs the window asked to start, with their arguments; none
    // starts. Each start fails with programStartFailure when one is set.
    struct ProgramStart {
        QString program;
        QStringList arguments;
    };
    std::vector<ProgramStart> programsStarted;
    std::optional<QString> programStartFailure;
    // Where "Send to Display" keeps its images: a folder of the fixture's own.
    QString sentImagesFolder() const { return m_settingsFolder.filePath(QStringLiteral("sent")); }

private:
    QTemporaryDir m_settingsFolder;
    static bool setUpFailed(const char* why)
    {
        qWarning("EditorFixture: %s", why);
        return false;
    }

    QString m_previousWorkingFolder;
    bool m_workingFolderSet = false;
};
