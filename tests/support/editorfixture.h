#pragma once

#include "platform/scripteddialogs.h"
#include "editor/window.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A real editor window with a scripted user, its offsets file in a fresh
// folder and the backdrop from the source tree. Ending the program is only
// recorded.
struct EditorFixture {
    QTemporaryDir folder;
    platform::ScriptedDialogs dialogs;
    int endRequests = 0;
    std::unique_ptr<whirlan::EditorWindow> window;

    explicit EditorFixture(bool show = true)
    {
        dialogs.onUnexpected = [](const QString& what) { QFAIL(qPrintable(what)); };
        whirlan::EditorEnvironment environment;
        environment.programFolder = QStringLiteral(WHIRLAN_RESOURCES_DIR);
        environment.offsetsFile = folder.filePath(QStringLiteral("offset.dat"));
        environment.endProgram = [this] { ++endRequests; };
        window = std::make_unique<whirlan::EditorWindow>(dialogs, environment);
        if (show) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
    }

    template <typename T> T* child(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
};
