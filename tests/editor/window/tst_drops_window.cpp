// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped on the editor window.
#include "tests/support/filedrops.h"
#include "tests/support/testmain.h"
#include "tests/support/undowindow.h"

#include <cerrno>

using namespace whirlan;
using namespace whirlan::editor;

class DropsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void droppedProjectOpensLikeOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("pic.pov") << "pic.pov";
        QTest::newRow("upper-case suffix") << "PIC.POV";
    }
    void droppedProjectOpensLikeOpen()
    {
        QFETCH(QString, name);
        UndoWindow w;
        QVERIFY(w.start());
        const QByteArray bytes = projectBytes();
        const QString file = w.writeProject(name, bytes);
        const FileDrop drop = dropFile(w.window.get(), file);
        QVERIFY(drop.dropped);
        // A copy: the program the file came from keeps it.
        QCOMPARE(drop.actions, kCopiedDrop);
        QVERIFY(QTest::qWaitFor([&] { return w.caption() == "Whirlan " + name; }));
        QCOMPARE(w.cellBytes(), bytes);
        QCOMPARE(w.window->session().currentFileName(), file);
        QCOMPARE(w.stack().count(), 1);
        QVERIFY(w.dialogs.fileRequests.empty());
    }

    void droppedProjectThatFailsShowsTheBoxAndRecordsNothing()
    {
        UndoWindow w;
        QVERIFY(w.start());
        QVERIFY(QDir(w.folder.path()).mkdir("folder.pov"));
        const PointColorTable before = w.cells();
        QVERIFY(dropFile(w.window.get(), w.path("folder.pov")).dropped);
        QVERIFY(QTest::qWaitFor([&] { return !w.dialogs.messages.empty(); }));
        QCOMPARE(w.dialogs.messageTexts(), QStringList{errorText(EISDIR)});
        QVERIFY(w.cells() == before);
        QCOMPARE(w.stack().count(), 0);
        QCOMPARE(w.caption(), QString("Whirlan"));
    }

    void droppedPhotographLoadsLikeLoad()
    {
        UndoWindow w;
        QVERIFY(w.start());
        const PixelPos corner{65, 35};  // on the photograph, beyond the grid
        const std::int32_t plain = w.window->canvas().pixel(corner.X, corner.Y);
        const FileDrop drop = dropFile(w.window.get(), fixture("quadrants.gif"));
        QVERIFY(drop.dropped);
        QCOMPARE(drop.actions, kCopiedDrop);
        QVERIFY(QTest::qWaitFor([&] { return w.window->session().photoLayer().shown; }));
        QVERIFY(!w.window->session().photoLayer().photograph.isNull());
        QVERIFY(w.window->canvas().pixel(corner.X, corner.Y) != plain);
        QCOMPARE(w.stack().count(), 0);
        QVERIFY(w.dialogs.fileRequests.empty());
    }

    void dropsOfOtherThingsAreRefused_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<Qt::DropActions>("offered");
        const Qt::DropActions copyOrMove = Qt::CopyAction | Qt::MoveAction;
        QTest::newRow("a memory image") << QList<QUrl>{QUrl::fromLocalFile("/tmp/a.bin")} << copyOrMove;
        QTest::newRow("a text file") << QList<QUrl>{QUrl::fromLocalFile("/tmp/notes.txt")} << copyOrMove;
        QTest::newRow("two projects")
            << QList<QUrl>{QUrl::fromLocalFile("/tmp/a.pov"), QUrl::fromLocalFile("/tmp/b.pov")}
            << copyOrMove;
        QTest::newRow("a web address") << QList<QUrl>{QUrl("https://example.org/a.pov")} << copyOrMove;
        QTest::newRow("no file") << QList<QUrl>{} << copyOrMove;
        // A source that would only give the file away, not a copy of it.
        QTest::newRow("a project offered only as a move")
            << QList<QUrl>{QUrl::fromLocalFile("/tmp/a.pov")} << Qt::DropActions(Qt::MoveAction);
    }
    void dropsOfOtherThingsAreRefused()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(Qt::DropActions, offered);
        UndoWindow w;
        QVERIFY(w.start());
        const PointColorTable before = w.cells();
        const FileDrop drop = dropUrls(w.window.get(), urls, offered);
        QVERIFY(!drop.entered);
        QCoreApplication::processEvents();
        QVERIFY(w.cells() == before);
        QVERIFY(!w.window->session().photoLayer().shown);
        QCOMPARE(w.caption(), QString("Whirlan"));
    }
};

WHIRLAN_TEST_MAIN(DropsWindowTest)
#include "tst_drops_window.moc"
