// SPDX-License-Identifier: GPL-3.0-or-later
// Saves and closes that lose nothing: a save asks before it replaces another
// file, names without a suffix get the command's own, the caption marks
// unsaved changes, and closing with them asks Save, Discard or Cancel, as
// opening another project does. Save writes the window's own project, Save
// As asks, and neither proposes the photograph's file.

#include "editor/core/recentprojects.h"
#include "tests/support/editorfixture.h"
#include "tests/support/filebytes.h"
#include "tests/support/filedrops.h"
#include "tests/support/testmain.h"

#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

using whirlan::platform::UnsavedChoice;

namespace {

constexpr auto kInFolder = EditorFixture::WorkingFolder::FixtureFolder;
const QByteArray kOtherBytes(100, '\x05');

// Clear, which changes the start-up picture: one step away from the saved one.
void changePicture(EditorFixture& f)
{
    QTest::mouseClick(f.child<QPushButton>("Command4"), Qt::LeftButton);
}

// Invert: another change, which a project of 8192 bytes of 0 does not hold.
void invertPicture(EditorFixture& f)
{
    QTest::mouseClick(f.child<QPushButton>("Command5"), Qt::LeftButton);
}

const QString kOpenQuestion =
    QStringLiteral("The picture has changes that were not saved.\nDo you want to save them before you open "
                   "another project?");

// The ways a project replaces the picture.
enum class OpenWay { Open, OpenRecent, Drop };

void openAnotherProject(EditorFixture& f, OpenWay way, const QString& path)
{
    switch (way) {
    case OpenWay::Open:
        f.answer(path);
        QTest::keyClick(f.window.get(), Qt::Key_O, Qt::ControlModifier);
        break;
    case OpenWay::OpenRecent: {
        auto* recent = f.child<QMenu>("mnuRecent");
        emit recent->aboutToShow();
        recent->actions().constFirst()->trigger();
        break;
    }
    case OpenWay::Drop:
        QVERIFY(dropFile(f.window.get(), path).dropped);
        // The drop opens once it has returned.
        QVERIFY(QTest::qWaitFor([&] { return !f.dialogs.questions.isEmpty(); }));
        QCoreApplication::processEvents();
        break;
    }
}

QString statusMessage(EditorFixture& f)
{
    return f.window->statusBar()->currentMessage();
}

}  // namespace

Q_DECLARE_METATYPE(UnsavedChoice)
Q_DECLARE_METATYPE(OpenWay)

class UnsavedWorkTest : public QObject {
    Q_OBJECT
private slots:
    // Save and Export ask before replacing a file that is not the window's
    // own; No brings the dialog back and writes nothing.
    void replacingAnotherFileAsksFirst_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("again");  // the same dialog once the file is the window's own
        QTest::addColumn<QString>("name");
        QTest::newRow("Save") << "mnuSave"
                              << "mnuSaveAs"
                              << "other.pov";
        QTest::newRow("Export") << "mnuExport"
                                << "mnuExport"
                                << "other.BIN";
    }
    void replacingAnotherFileAsksFirst()
    {
        QFETCH(QString, command);
        QFETCH(QString, again);
        QFETCH(QString, name);
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        QVERIFY(writeBytes(f.path(name), kOtherBytes));

        f.answer(f.path(name));
        f.dialogs.replaceAnswers.push_back(false);
        f.answer(std::nullopt);  // the dialog again: cancelled
        f.trigger(qPrintable(command));
        QCOMPARE(f.dialogs.questions, QStringList{name + " already exists.\nDo you want to replace it?"});
        QCOMPARE(f.dialogs.fileRequests.size(), std::size_t(2));
        QCOMPARE(f.dialogs.fileRequests[1].proposedPath, f.path(name));
        QCOMPARE(fileBytes(f.path(name)), kOtherBytes);

        f.answer(f.path(name));
        f.dialogs.replaceAnswers.push_back(true);
        f.trigger(qPrintable(command));
        QVERIFY(fileBytes(f.path(name)) != kOtherBytes);
        QCOMPARE(f.dialogs.questions.size(), 2);

        // Now it is the window's own file: saved again without a question.
        f.answer(f.path(name));
        f.trigger(qPrintable(again));
        QVERIFY(f.dialogs.fileAnswers.empty());
        QCOMPARE(f.dialogs.questions.size(), 2);
        QVERIFY(f.dialogs.messages.empty());
    }

    // The file the window opened is its own too, also under another name;
    // a file that is not there yet needs no question.
    void ownAndNewFilesNeedNoQuestion_data()
    {
        QTest::addColumn<QString>("otherName");
        QTest::newRow("hard link") << "hard.pov";
#ifdef _WIN32
        // Windows spells one name in any case.
        QTest::newRow("another spelling") << "PIC.POV";
#else
        QTest::newRow("symbolic link") << "soft.pov";
#endif
    }
    void ownAndNewFilesNeedNoQuestion()
    {
        QFETCH(QString, otherName);
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        QVERIFY(writeBytes(f.path("pic.pov"), QByteArray(8192, '\x02')));
        if (otherName == "hard.pov")
            QVERIFY(makeHardLink(f.path("pic.pov"), f.path(otherName)));
        else if (otherName == "soft.pov")
            QVERIFY(QFile::link(f.path("pic.pov"), f.path(otherName)));
        f.answer(f.path("pic.pov"));
        f.trigger("mnuOpen");
        f.answer(f.path(otherName));
        f.trigger("mnuSaveAs");
        f.answer(f.path("new.pov"));
        f.trigger("mnuSaveAs");
        f.answer(f.path("new.BIN"));
        f.trigger("mnuExport");
        QVERIFY(f.dialogs.questions.isEmpty());
        QVERIFY(QFile::exists(f.path("new.pov")) && QFile::exists(f.path("new.BIN")));
    }

    // A typed name without a suffix gets the command's own, so Open's list
    // shows the project; a name with any suffix is kept as typed.
    void savesAddTheirSuffix_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("Save smiley") << "mnuSave"
                                     << "smiley"
                                     << "smiley.pov";
        QTest::newRow("Export smiley") << "mnuExport"
                                       << "smiley"
                                       << "smiley.BIN";
        QTest::newRow("Save with a suffix of its own") << "mnuSave"
                                                       << "smiley.v2"
                                                       << "smiley.v2";
        QTest::newRow("Export in lower case") << "mnuExport"
                                              << "smiley.bin"
                                              << "smiley.bin";
    }
    void savesAddTheirSuffix()
    {
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        f.answer(f.path(typed));
        f.trigger(qPrintable(command));
        QVERIFY(QFile::exists(f.path(written)));
        if (typed != written)
            QVERIFY(!QFile::exists(f.path(typed)));
        QCOMPARE(f.window->session().currentFileName(), f.path(written));
        if (command == "mnuSave")
            QCOMPARE(f.caption(), "Whirlan " + written);
    }

    // The caption's mark follows the history: a change shows it, undo back
    // to the saved picture and a save or an open take it away.
    void captionMarksUnsavedChanges()
    {
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        QCOMPARE(f.caption(), QString("Whirlan"));
        changePicture(f);
        QCOMPARE(f.caption(), QString("Whirlan*"));
        f.window->session().undo();
        QCOMPARE(f.caption(), QString("Whirlan"));
        changePicture(f);
        f.answer(f.path("a.pov"));
        f.trigger("mnuSave");
        QCOMPARE(f.caption(), QString("Whirlan a.pov"));
        f.window->session().undo();  // back before the save
        QCOMPARE(f.caption(), QString("Whirlan a.pov*"));
        f.dialogs.unsavedAnswers.push_back(UnsavedChoice::Discard);
        f.answer(f.path("a.pov"));
        f.trigger("mnuOpen");
        QCOMPARE(f.caption(), QString("Whirlan a.pov"));
        // A save that fails leaves the mark.
        QTest::mouseClick(f.child<QPushButton>("Command5"), Qt::LeftButton);  // Invert
        f.answer(f.path("missing/b.pov"));
        f.trigger("mnuSaveAs");
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.caption(), QString("Whirlan a.pov*"));
    }

    // Closing with unsaved changes asks Save, Discard or Cancel instead of
    // "Do you want to exit?"; only Cancel, or a save that does not happen,
    // keeps the window open.
    void closingWithUnsavedChangesAsks_data()
    {
        QTest::addColumn<UnsavedChoice>("choice");
        QTest::addColumn<QList<std::optional<QString>>>("saveAnswers");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("saved");
        using Answers = QList<std::optional<QString>>;
        QTest::newRow("Cancel") << UnsavedChoice::Cancel << Answers{} << false << false;
        QTest::newRow("Discard") << UnsavedChoice::Discard << Answers{} << true << false;
        QTest::newRow("Save") << UnsavedChoice::Save << Answers{QString("work.pov")} << true << true;
        QTest::newRow("Save, then cancel the dialog")
            << UnsavedChoice::Save << Answers{std::nullopt} << false << false;
        QTest::newRow("Save into a missing folder")
            << UnsavedChoice::Save << Answers{QString("missing/work.pov")} << false << false;
    }
    void closingWithUnsavedChangesAsks()
    {
        QFETCH(UnsavedChoice, choice);
        QFETCH(QList<std::optional<QString>>, saveAnswers);
        QFETCH(bool, ends);
        QFETCH(bool, saved);
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        changePicture(f);
        f.dialogs.unsavedAnswers.push_back(choice);
        for (const std::optional<QString>& answer : saveAnswers)
            f.answer(answer ? std::optional<QString>(f.path(*answer)) : std::nullopt);
        f.window->close();
        QCOMPARE(
            f.dialogs.questions,
            QStringList{"The picture has changes that were not saved.\nDo you want to save them before you "
                        "exit?"});
        QCOMPARE(f.endRequests, ends ? 1 : 0);
        QCOMPARE(f.window->isVisible(), !ends);
        QCOMPARE(QFile::exists(f.path("work.pov")), saved);
    }

    // Save (Ctrl+S) writes the project the window opened without a dialog
    // and says so in the status bar; Save As (Ctrl+Shift+S) always asks,
    // proposing that project.
    void saveWritesTheWindowsProjectWithoutADialog()
    {
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        QVERIFY(writeBytes(f.path("pic.pov"), QByteArray(8192, '\x02')));
        f.answer(f.path("pic.pov"));
        f.trigger("mnuOpen");
        invertPicture(f);
        QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.dialogs.fileRequests.size(), std::size_t(1));
        QCOMPARE(fileBytes(f.path("pic.pov")), f.cellBytes());
        QCOMPARE(f.caption(), QString("Whirlan pic.pov"));
        QCOMPARE(statusMessage(f), QString("Saved pic.pov"));

        f.answer(f.path("copy.pov"));
        QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.dialogs.fileRequests.size(), std::size_t(2));
        QVERIFY(f.dialogs.fileRequests[1].forSaving);
        QCOMPARE(f.dialogs.fileRequests[1].proposedPath, f.path("pic.pov"));
        QCOMPARE(fileBytes(f.path("copy.pov")), f.cellBytes());
        // From now on Save writes the copy.
        changePicture(f);
        f.trigger("mnuSave");
        QCOMPARE(f.dialogs.fileRequests.size(), std::size_t(2));
        QCOMPARE(fileBytes(f.path("copy.pov")), f.cellBytes());
        QVERIFY(fileBytes(f.path("pic.pov")) != f.cellBytes());
        QVERIFY(f.dialogs.questions.isEmpty());
    }

    // A new picture traced from dog.jpg is offered as dog.pov: the dialog
    // never proposes the photograph, which Enter and Yes at "already
    // exists" would overwrite. Load's dialog proposes no project either,
    // and a new picture without a photograph gets the folder alone.
    void dialogsNeverProposeAnotherKindOfFile()
    {
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        f.answer(std::nullopt);
        f.trigger("mnuSave");
        QVERIFY(f.dialogs.fileRequests[0].proposedPath.isEmpty());

        const QString photograph = f.path("dog.jpg");
        QVERIFY(QFile::copy(QStringLiteral(WHIRLAN_FIXTURES_DIR "/quadrants.jpg"), photograph));
        const QByteArray photographBytes = fileBytes(photograph);
        f.answer(photograph);
        QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(f.dialogs.fileRequests[1].proposedPath.isEmpty());
        changePicture(f);
        f.answer(f.path("dog.pov"));
        QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.dialogs.fileRequests[2].proposedPath, f.path("dog.pov"));
        QVERIFY(f.dialogs.questions.isEmpty());
        QCOMPARE(fileBytes(photograph), photographBytes);
        QCOMPARE(fileBytes(f.path("dog.pov")), f.cellBytes());
        QCOMPARE(f.caption(), QString("Whirlan dog.pov"));

        f.answer(std::nullopt);
        QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(f.dialogs.fileRequests[3].proposedPath, f.folder.path());
        // Export keeps its own dialog; Save As after it still offers the project.
        f.answer(f.path("dog.BIN"));
        f.trigger("mnuExport");
        QCOMPARE(statusMessage(f), QString("Exported dog.BIN"));
        f.answer(std::nullopt);
        f.trigger("mnuSaveAs");
        QCOMPARE(f.dialogs.fileRequests[5].proposedPath, f.path("dog.pov"));
    }

    // Open, Open Recent and a dropped project ask what closing asks while
    // the picture has unsaved changes: Cancel keeps it (and opens nothing),
    // Discard opens, Save saves first and opens once the save is done.
    // What Save As and Export say fits beside the state, the stretched
    // photograph's warning too.
    void savedFilesAreNamedWhereTheBarHasRoom_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("Save As") << "mnuSaveAs"
                                 << "dog.pov"
                                 << "Saved dog.pov";
        QTest::newRow("Export") << "mnuExport"
                                << "dog.BIN"
                                << "Exported dog.BIN";
    }
    void savedFilesAreNamedWhereTheBarHasRoom()
    {
        QFETCH(QString, action);
        QFETCH(QString, file);
        QFETCH(QString, message);
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        f.answer(QStringLiteral(WHIRLAN_FIXTURES_DIR "/quadrants.jpg"));
        QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
        f.child<QScrollBar>("HScroll6")->setValue(300);
        QVERIFY(f.child<QWidget>("statusPhotoShape")->isVisible());
        f.answer(f.path(file));
        f.trigger(action.toLatin1().constData());
        QVERIFY(QFile::exists(f.path(file)));
        QCOMPARE(statusMessage(f), message);
        QVERIFY2(f.statusMessageFits(), qPrintable(statusMessage(f)));
    }

    void openingAnotherProjectAsksFirst_data()
    {
        QTest::addColumn<OpenWay>("way");
        QTest::addColumn<UnsavedChoice>("choice");
        QTest::addColumn<QList<std::optional<QString>>>("saveAnswers");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("saved");
        using Answers = QList<std::optional<QString>>;
        const std::pair<const char*, OpenWay> ways[] = {
            {"Open", OpenWay::Open}, {"Open Recent", OpenWay::OpenRecent}, {"drop", OpenWay::Drop}};
        for (const auto& [name, way] : ways) {
            QTest::addRow("%s, Cancel", name) << way << UnsavedChoice::Cancel << Answers{} << false << false;
            QTest::addRow("%s, Discard", name) << way << UnsavedChoice::Discard << Answers{} << true << false;
            QTest::addRow("%s, Save", name)
                << way << UnsavedChoice::Save << Answers{QString("work.pov")} << true << true;
            QTest::addRow("%s, Save cancelled", name)
                << way << UnsavedChoice::Save << Answers{std::nullopt} << false << false;
        }
    }
    void openingAnotherProjectAsksFirst()
    {
        QFETCH(OpenWay, way);
        QFETCH(UnsavedChoice, choice);
        QFETCH(QList<std::optional<QString>>, saveAnswers);
        QFETCH(bool, opens);
        QFETCH(bool, saved);
        EditorFixture f(kInFolder);
        const QString other = f.path("other.pov");
        QVERIFY(writeBytes(other, QByteArray(8192, '\x04')));
        // Opened in an earlier run.
        f.recentProjectsFile = f.path("recent.ini");
        whirlan::editor::RecentProjects(f.recentProjectsFile).add(other);
        QVERIFY(f.start());
        invertPicture(f);
        const QByteArray changed = f.cellBytes();
        f.dialogs.unsavedAnswers.push_back(choice);
        for (const std::optional<QString>& answer : saveAnswers)
            f.answer(answer ? std::optional<QString>(f.path(*answer)) : std::nullopt);
        openAnotherProject(f, way, other);
        QCOMPARE(f.dialogs.questions, QStringList{kOpenQuestion});
        QCOMPARE(f.cellBytes(), opens ? QByteArray(8192, '\x04') : changed);
        QCOMPARE(f.caption(), opens ? QString("Whirlan other.pov") : QString("Whirlan*"));
        QCOMPARE(QFile::exists(f.path("work.pov")), saved);
        if (saved)
            QCOMPARE(fileBytes(f.path("work.pov")), changed);
        // Open's own dialog comes only once the question let it.
        QCOMPARE(f.dialogs.fileAnswers.size(), std::size_t(way == OpenWay::Open && !opens ? 1 : 0));
    }

    // Without changes the design's question stays, also after a save.
    void closingWhenSavedAsksTheDesignsQuestion()
    {
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        changePicture(f);
        f.answer(f.path("work.pov"));
        f.trigger("mnuSave");
        f.dialogs.yesNoAnswers.push_back(false);
        f.window->close();
        QCOMPARE(f.dialogs.questions, QStringList{"Do you want to exit?"});
        QCOMPARE(f.endRequests, 0);
    }
};

WHIRLAN_TEST_MAIN(UnsavedWorkTest)
#include "tst_unsaved_work.moc"
