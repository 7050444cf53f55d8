// SPDX-License-Identifier: GPL-3.0-or-later
// The programmer window's design, start state and "Load File" paths.

#include "platform/core/canvas.h"
#include "platform/widgets/deferrediconstyle.h"
#include "programmer/window/previewwindow.h"
#include "tests/support/filebytes.h"
#include "tests/support/filedrops.h"
#include "tests/support/loaderwindowfixture.h"
#include "tests/support/testmain.h"
#include "tests/support/tooltips.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The entries of an "Open Recent" menu as the user sees them open.
QStringList entries(QMenu* menu)
{
    emit menu->aboutToShow();
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

}  // namespace

class ProgrammerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void controlsFollowTheDesign_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Command2") << "Command2"
                                  << "Load File" << QRect(16, 24, 81, 33) << true;
        QTest::newRow("Label2") << "Label2"
                                << "File not selected" << QRect(104, 24, 289, 33) << true;
        QTest::newRow("Command1") << "Command1"
                                  << "Program Chip" << QRect(16, 88, 81, 33) << false;
        QTest::newRow("Command3") << "Command3"
                                  << "Compare" << QRect(128, 88, 81, 33) << false;
        QTest::newRow("List1") << "List1" << QString() << QRect(272, 88, 73, 30) << true;
        QTest::newRow("Label1") << "Label1"
                                << "" << QRect(8, 160, 161, 25) << true;
        QTest::newRow("ProgressBar1") << "ProgressBar1" << QString() << QRect(184, 160, 209, 25) << true;
    }
    void controlsFollowTheDesign()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        QFETCH(bool, enabled);
        LoaderWindowFixture f;
        QWidget* control = f.window.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->isEnabled(), enabled);
        if (auto* button = qobject_cast<QPushButton*>(control))
            QCOMPARE(button->text(), text);
        if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(label->text(), text);
    }

    void startState()
    {
        LoaderWindowFixture f;
        QCOMPARE(f.window.objectName(), QString("Form1"));
        QCOMPARE(f.window.windowTitle(), QString("RER Ivarovovar"));
        QVERIFY(f.window.windowIcon().availableSizes().contains(QSize(256, 256)));
        // The design's window is the client area under the menu bar.
        QWidget* clientArea = f.child<QWidget>("clientArea");
        QCOMPARE(clientArea->size(), QSize(400, 292));
        QCOMPARE(clientArea->geometry().bottom(), f.window.height() - 1);
        QCOMPARE(f.window.width(), 400);
        QCOMPARE(f.child<QLabel>("Label3")->text(), QString("COM Port:"));
        QCOMPARE(f.child<QLabel>("Label3")->pos(), QPoint(280, 64));

        QListWidget* list = f.portList();
        QCOMPARE(list->count(), 10);
        QCOMPARE(list->item(0)->text(), QString("COM  1"));
        QCOMPARE(list->item(9)->text(), QString("COM  10"));
#ifdef _WIN32
        QCOMPARE(list->item(4)->toolTip(), QString("COM5\nnot reported by the system"));
#else
        QCOMPARE(list->item(4)->toolTip(), QString("/dev/ttyS4\nnot reported by the system"));
#endif
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(int(f.window.selectedPort()), 1);

        QCOMPARE(f.progressBar()->minimum(), 0);
        QCOMPARE(f.progressBar()->value(), 0);
        QVERIFY(!f.window.previewWindow().isVisible());
        // Nothing to program yet: the click does nothing and shows nothing.
        QTest::mouseClick(f.button("Command1"), Qt::LeftButton);
        QVERIFY(f.dialogs.messages.empty());
        QVERIFY(f.statuses.isEmpty());
    }

    // Assistive technology names the port list and the bar by what they
    // are, which the design's captions do not say; the status label says
    // its text.
    void controlsHaveAccessibleNames()
    {
        QAccessible::setActive(true);
        LoaderWindowFixture f;
        const QList<QPair<QString, QString>> named{{"List1", "Serial port"}, {"ProgressBar1", "Progress"}};
        for (const auto& [name, accessibleName] : named) {
            QAccessibleInterface* control =
                QAccessible::queryAccessibleInterface(f.window.findChild<QWidget*>(name));
            QVERIFY(control);
            QCOMPARE(control->text(QAccessible::Name), accessibleName);
        }
        QAccessible::setActive(false);
    }

    void tenthPortIsPickedByClick()
    {
        LoaderWindowFixture f;
        QListWidget* list = f.portList();
        list->scrollToItem(list->item(9));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(9)).center());
        QCOMPARE(list->currentRow(), 9);
        QCOMPARE(int(f.window.selectedPort()), 10);
    }

    void cancellingTheFirstLoadChangesNothing()
    {
        LoaderWindowFixture f;
        f.loadFile(std::nullopt);
        QCOMPARE(f.dialogs.fileRequests.size(), std::size_t(1));
        QCOMPARE(f.dialogs.fileRequests.front().filter, QString("Binary Memory Files *.BIN|*.bin"));
        QCOMPARE(f.dialogs.fileRequests.front().forSaving, false);
        QVERIFY(!f.button("Command1")->isEnabled());
        QCOMPARE(f.child<QLabel>("Label2")->text(), QString("File not selected"));
        QVERIFY(!f.window.previewWindow().isVisible());
        QVERIFY(f.dialogs.messages.empty());
    }

    void cancellingALaterLoadKeepsTheFile()
    {
        QTemporaryDir dir;
        QByteArray image(3072, '\xFF');
        image[0] = '\x7F';
        QVERIFY(writeBytes(dir.filePath("one.bin"), image));
        LoaderWindowFixture f;
        f.loadFile(dir.filePath("one.bin"));
        const QImage before = f.window.previewWindow().canvas().image().copy();

        f.loadFile(std::nullopt);
        QVERIFY(f.button("Command1")->isEnabled());
        QCOMPARE(f.child<QLabel>("Label2")->text(), dir.filePath("one.bin"));
        QCOMPARE(f.window.memoryFileName(), dir.filePath("one.bin"));
        QCOMPARE(f.window.previewWindow().canvas().image(), before);
        // The dialog proposes the file chosen last.
        QCOMPARE(f.dialogs.fileRequests.back().proposedPath, dir.filePath("one.bin"));
    }

#ifndef _WIN32
    // The label shows the path as it is, also one that reads like markup
    // (which no Windows name can: it may hold neither < nor >).
    void fileLabelShowsThePathLetterForLetter()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("<b>bold &lt;.bin");
        QVERIFY(writeBytes(path, QByteArray(3072, '\xFF')));
        LoaderWindowFixture f;
        f.loadFile(path);
        QLabel* label2 = f.child<QLabel>("Label2");
        QCOMPARE(label2->text(), path);

        QLabel plain(&f.window);
        plain.setTextFormat(Qt::PlainText);
        plain.setWordWrap(label2->wordWrap());
        plain.setText(path);
        plain.resize(label2->size());
        QCOMPARE(label2->grab().toImage(), plain.grab().toImage());
    }
#endif

    // A closed Preview comes back at its design position; an open one stays put.
    void previewReopensAtItsDesignPosition()
    {
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath("one.bin"), QByteArray(3072, '\xFF')));
        LoaderWindowFixture f;
        whirlan::programmer::PreviewWindow& previewWindow = f.window.previewWindow();
        f.loadFile(dir.filePath("one.bin"));
        previewWindow.move(600, 300);
        f.loadFile(dir.filePath("one.bin"));
        QVERIFY(previewWindow.isVisible());
        QCOMPARE(previewWindow.pos(), QPoint(600, 300));

        previewWindow.close();
        QVERIFY(!previewWindow.isVisible());
        QCOMPARE(f.programEnds, 0);
        f.loadFile(dir.filePath("one.bin"));
        QVERIFY(previewWindow.isVisible());
        QCOMPARE(previewWindow.pos(), QPoint(481, 104));
    }

    // A memory image dropped on the window is taken as "Load File" takes it,
    // failure box included.
    void droppedImageIsTakenLikeLoadFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("image") << "one.bin" << QStringList{};
        QTest::newRow("upper-case suffix") << "ONE.BIN" << QStringList{};
        QTest::newRow("missing file") << "missing.bin" << QStringList{"2No such file or directory"};
    }
    void droppedImageIsTakenLikeLoadFile()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        QByteArray image(3072, '\xFF');
        image[5] = '\x00';
        QVERIFY(writeBytes(dir.filePath("one.bin"), image));
        QVERIFY(writeBytes(dir.filePath("ONE.BIN"), image));
        LoaderWindowFixture loaded;
        loaded.loadFile(dir.filePath("one.bin"));

        LoaderWindowFixture f;
        const FileDrop drop = dropFile(&f.window, dir.filePath(name));
        QVERIFY(drop.dropped);
        // A copy: the program the file came from keeps it.
        QCOMPARE(drop.actions, kCopiedDrop);
        QVERIFY(QTest::qWaitFor([&] { return f.window.memoryFileName() == dir.filePath(name); }));
        QCOMPARE(f.child<QLabel>("Label2")->text(), dir.filePath(name));
        QVERIFY(f.button("Command1")->isEnabled());
        QVERIFY(f.window.previewWindow().isVisible());
        QCOMPARE(f.dialogs.messageTexts(), messages);
        if (messages.isEmpty())
            QCOMPARE(f.window.previewWindow().canvas().image(),
                     loaded.window.previewWindow().canvas().image());
        QVERIFY(f.dialogs.fileRequests.empty());
    }

    // The Preview window takes a memory image as the main window does.
    void imageDroppedOnThePreviewIsTakenLikeLoadFile()
    {
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath("first.bin"), QByteArray(3072, '\x00')));
        QByteArray image(3072, '\xFF');
        image[0] = '\x7F';
        QVERIFY(writeBytes(dir.filePath("second.bin"), image));
        LoaderWindowFixture loaded;
        loaded.loadFile(dir.filePath("second.bin"));

        LoaderWindowFixture f;
        f.loadFile(dir.filePath("first.bin"));
        QWidget* preview = &f.window.previewWindow();
        QVERIFY(!dropFile(preview, dir.filePath("first.pov")).entered);
        const FileDrop drop = dropFile(preview, dir.filePath("second.bin"));
        QVERIFY(drop.dropped);
        QCOMPARE(drop.actions, kCopiedDrop);
        QVERIFY(QTest::qWaitFor([&] { return f.window.memoryFileName() == dir.filePath("second.bin"); }));
        QCOMPARE(f.child<QLabel>("Label2")->text(), dir.filePath("second.bin"));
        QCOMPARE(f.window.previewWindow().canvas().image(), loaded.window.previewWindow().canvas().image());
        QVERIFY(f.dialogs.messages.empty());
    }

    // A drop during a run is refused in tst_programmer_run, against the simulator.
    void dropsOfOtherFilesAreRefused()
    {
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath("one.bin"), QByteArray(3072, '\xFF')));
        QVERIFY(writeBytes(dir.filePath("pic.pov"), QByteArray(8192, '\x01')));
        LoaderWindowFixture f;
        QVERIFY(!dropFile(&f.window, dir.filePath("pic.pov")).entered);
        QVERIFY(!dropUrls(&f.window, {QUrl::fromLocalFile(dir.filePath("one.bin")),
                                      QUrl::fromLocalFile(dir.filePath("one.bin"))})
                     .entered);
        // A source that would only give the file away, not a copy of it.
        QVERIFY(!dropFile(&f.window, dir.filePath("one.bin"), Qt::MoveAction).entered);
        QCoreApplication::processEvents();
        QCOMPARE(f.child<QLabel>("Label2")->text(), QString("File not selected"));
        QVERIFY(f.window.memoryFileName().isEmpty());
        QVERIFY(!f.window.previewWindow().isVisible());
    }

    // Every control says what it does; the Preview says what it shows.
    void everyControlHasATooltip()
    {
        LoaderWindowFixture f;
        QCOMPARE(controlsWithoutToolTip(f.window), QStringList());
        QVERIFY(!f.window.previewWindow().findChild<QWidget*>("surface")->toolTip().isEmpty());
    }

    // File > Open Recent offers the last eight memory images loaded, newest
    // first and each once, in this window and in the next one, and loads the
    // one picked as "Load File" does.
    void openRecentOffersTheLastImages()
    {
        QTemporaryDir dir;
        LoaderWindowFixture f;
        auto* recent = f.window.findChild<QMenu*>("mnuRecent");
        QVERIFY(recent);
        QVERIFY(!recent->isEnabled());
        for (int i = 1; i <= 9; ++i) {
            QVERIFY(writeBytes(dir.filePath(QString("image%1.bin").arg(i)), QByteArray(3072, char(i))));
            f.loadFile(dir.filePath(QString("image%1.bin").arg(i)));
        }
        f.loadFile(dir.filePath("image5.bin"));
        QVERIFY(f.dialogs.messages.empty());
        const QStringList newestFirst{"&1 image5.bin", "&2 image9.bin", "&3 image8.bin", "&4 image7.bin",
                                      "&5 image6.bin", "&6 image4.bin", "&7 image3.bin", "&8 image2.bin"};
        QVERIFY(recent->isEnabled());
        QCOMPARE(entries(recent), newestFirst);
        QCOMPARE(recent->actions().at(1)->toolTip(), dir.filePath("image9.bin"));

        recent->actions().at(2)->trigger();
        QCOMPARE(f.window.memoryFileName(), dir.filePath("image8.bin"));
        QCOMPARE(f.child<QLabel>("Label2")->text(), dir.filePath("image8.bin"));
        QVERIFY(f.window.previewWindow().isVisible());
        QCOMPARE(entries(recent).first(), QString("&1 image8.bin"));

        whirlan::platform::ScriptedDialogs otherDialogs;
        whirlan::programmer::LoaderWindow next(
            otherDialogs, [] {}, {}, nullptr, f.recentFilesSettings());
        QCOMPARE(entries(next.findChild<QMenu*>("mnuRecent")).first(), QString("&1 image8.bin"));
    }

    // The window as the program makes it waits the design's 300 ms for each
    // reply; only tests of a real line wait longer.
    void repliesAreWaitedForAsTheDesignSays()
    {
        whirlan::platform::ScriptedDialogs dialogs;
        whirlan::programmer::LoaderWindow window(
            dialogs, [] {}, {}, nullptr);
        QCOMPARE(window.link().replyTimeMs(), 300);
    }

    // The images the editor's "Send to Display" hands over are passing
    // copies, removed after a day: loaded, they are shown and programmed but
    // not listed, and one that a loader listed before is left out.
    void openRecentLeavesOutSentImages()
    {
        QTemporaryDir dir;
        LoaderWindowFixture f;
        const QString sent = QDir(f.sentImagesFolder()).filePath("sent-Ab12Cd/dog.BIN");
        QVERIFY(QDir().mkpath(QFileInfo(sent).path()));
        QVERIFY(writeBytes(sent, QByteArray(3072, '\x55')));
        QVERIFY(writeBytes(dir.filePath("own.bin"), QByteArray(3072, '\x66')));
        f.loadFile(dir.filePath("own.bin"));
        f.loadFile(sent);
        QCOMPARE(f.window.memoryFileName(), sent);
        QVERIFY(f.button("Command1")->isEnabled());
        auto* recent = f.window.findChild<QMenu*>("mnuRecent");
        QCOMPARE(entries(recent), QStringList{"&1 own.bin"});

        whirlan::platform::ScriptedDialogs otherDialogs;
        whirlan::programmer::LoaderWindow earlier(
            otherDialogs, [] {}, {}, nullptr, f.recentFilesSettings(), dir.filePath("another-sent-folder"));
        earlier.loadMemoryFile(sent);
        QCOMPARE(entries(earlier.findChild<QMenu*>("mnuRecent")).first(), QString("&1 dog.BIN"));
        QCOMPARE(entries(recent), QStringList{"&1 own.bin"});
    }

    // The window opens in the middle of the screen's free area, to within
    // the border the window system adds once it shows.
    void windowOpensCentred()
    {
        LoaderWindowFixture f;
        const QRect free = f.window.screen()->availableGeometry();
        const QRect frame = f.window.frameGeometry();
        const QPoint offCentre = frame.center() - free.center();
        const int border = (frame.width() - f.window.width()) / 2 + 1;
        QVERIFY2(std::abs(offCentre.x()) <= border && std::abs(offCentre.y()) <= border,
                 qPrintable(QString("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    // Asking the system for its serial devices waits for the first frame, so
    // the window shows at once; the tooltips then follow.
    void portListIsFilledAfterTheFirstFrame()
    {
        // Item 1 is the first device listed, or COM1 where ports are named so.
#ifdef _WIN32
        const QString device = QStringLiteral("COM1");
#else
        const QString device = QStringLiteral("/dev/ttyUSB0");
#endif
        int listed = 0;
        whirlan::platform::ScriptedDialogs dialogs;
        whirlan::programmer::LoaderWindow window(
            dialogs, [] {},
            [&listed, device] {
                ++listed;
                return whirlan::platform::SerialDevices{{device, "USB adapter", {}, {}, true}};
            },
            std::make_unique<FakeSerialMonitor>());
        QCOMPARE(listed, 0);
        QVERIFY(!window.portsListed());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QTest::qWaitFor([&] { return window.portsListed(); }));
        QCOMPARE(listed, 1);
        QVERIFY(window.findChild<QListWidget*>("List1")->item(0)->toolTip().startsWith(device + "\n"));
        QVERIFY(window.ports().isWatching());
    }

    void closingTheWindowEndsTheProgram()
    {
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath("one.bin"), QByteArray(3072, '\xFF')));
        LoaderWindowFixture f;
        f.loadFile(dir.filePath("one.bin"));
        f.window.close();
        QCOMPARE(f.programEnds, 1);
        QVERIFY(!f.window.previewWindow().isVisible());
        QVERIFY(f.dialogs.questions.isEmpty());
    }

    // Behind the proxy the loader's main puts before its window, the menu
    // bar's extension button shows the style's own icon, read when it is
    // first drawn, and everything else is drawn by the same style; last, as
    // it leaves the application a new style object, as the program has it.
    void deferredIconStyleDrawsAsTheStyleItself()
    {
        QStyle* const before = QApplication::style();
        const QString name = before->name();
        const QImage ownIcon =
            before->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(QSize(16, 16)).toImage();
        QImage ownFrame(120, 60, QImage::Format_ARGB32_Premultiplied);
        {
            QPushButton button(QStringLiteral("Load File"));
            button.resize(ownFrame.size());
            ownFrame.fill(Qt::transparent);
            button.render(&ownFrame);
        }
        whirlan::platform::useDeferredIconStyle();
        const auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(proxy);
        QCOMPARE(proxy->baseStyle()->name(), name);
        QMenuBar bar;
        auto* extension = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(extension);
        QCOMPARE(extension->icon().pixmap(QSize(16, 16)).toImage(), ownIcon);
        QImage frame(ownFrame.size(), ownFrame.format());
        QPushButton button(QStringLiteral("Load File"));
        button.resize(frame.size());
        frame.fill(Qt::transparent);
        button.render(&frame);
        QCOMPARE(frame, ownFrame);
    }
};

WHIRLAN_TEST_MAIN(ProgrammerWindowTest)
#include "tst_programmer_window.moc"
