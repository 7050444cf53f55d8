// SPDX-License-Identifier: GPL-3.0-or-later
// Saves and closes that lose nothing: a save asks before it replaces another
// file, names without a suffix get the command's own, the caption marks
// unsaved changes, and closing with them asks Save, Discard or Cancel.

#include "tests/support/editorfixture.h"
#include "tests/support/filebytes.h"
#include "tests/support/testmain.h"

#include <QFile>
#include <QPushButton>

using whirlan::platform::UnsavedChoice;

namespace {

constexpr auto kInFolder = EditorFixture::WorkingFolder::FixtureFolder;
const QByteArray kOtherBytes(100, '\x05');

// Clear, which changes the start-up picture: one step away from the saved one.
void changePicture(EditorFixture& f)
{
    QTest::mouseClick(f.child<QPushButton>("Command4"), Qt::LeftButton);
}

}  // namespace

Q_DECLARE_METATYPE(UnsavedChoice)

class UnsavedWorkTest : public QObject {
    Q_OBJECT
private slots:
    // Save and Export ask before replacing a file that is not the window's
    // own; No brings the dialog back and writes nothing.
    void replacingAnotherFileAsksFirst_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::newRow("Save") << "mnuSave"
                              << "other.pov";
        QTest::newRow("Export") << "mnuExport"
                                << "other.BIN";
    }
    void replacingAnotherFileAsksFirst()
    {
        QFETCH(QString, command);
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
        f.trigger(qPrintable(command));
        QCOMPARE(f.dialogs.questions.size(), 2);
        QVERIFY(f.dialogs.messages.empty());
    }

    // The file the window opened is its own too, also under another name;
    // a file that is not there yet needs no question.
    void ownAndNewFilesNeedNoQuestion()
    {
        EditorFixture f(kInFolder);
        QVERIFY(f.start());
        QVERIFY(writeBytes(f.path("pic.pov"), QByteArray(8192, '\x02')));
        QVERIFY(QFile::link(f.path("pic.pov"), f.path("link.pov")));
        f.answer(f.path("pic.pov"));
        f.trigger("mnuOpen");
        f.answer(f.path("link.pov"));
        f.trigger("mnuSave");
        f.answer(f.path("new.pov"));
        f.trigger("mnuSave");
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
        f.window->session().history().undo();
        QCOMPARE(f.caption(), QString("Whirlan"));
        changePicture(f);
        f.answer(f.path("a.pov"));
        f.trigger("mnuSave");
        QCOMPARE(f.caption(), QString("Whirlan a.pov"));
        f.window->session().history().undo();  // back before the save
        QCOMPARE(f.caption(), QString("Whirlan a.pov*"));
        f.answer(f.path("a.pov"));
        f.trigger("mnuOpen");
        QCOMPARE(f.caption(), QString("Whirlan a.pov"));
        // A save that fails leaves the mark.
        QTest::mouseClick(f.child<QPushButton>("Command5"), Qt::LeftButton);  // Invert
        f.answer(f.path("missing/b.pov"));
        f.trigger("mnuSave");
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
