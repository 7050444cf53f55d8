// SPDX-License-Identifier: GPL-3.0-or-later
// Help where users look: tooltips, the scroll bars' values, the manual window
// behind F1, the menus' mnemonics and Quit.

#include "editor/window/manualwindow.h"
#include "tests/support/editorfixture.h"
#include "tests/support/filebytes.h"
#include "tests/support/testmain.h"
#include "tests/support/tooltips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>

#include <cerrno>
#include <cstring>

namespace {

// Set before the application starts: a desktop's screen, with room beside
// the editor for the manual.
const bool kWideScreen = qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" WHIRLAN_WIDE_SCREEN_CONFIG);

}  // namespace

class EditorHelpTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasATooltip()
    {
        EditorFixture f;
        QVERIFY(f.start());
        QCOMPARE(controlsWithoutToolTip(*f.window), QStringList());
        // With its shortcut where it has one.
        QVERIFY(f.child<QPushButton>("Command1")->toolTip().endsWith("(Esc)"));
    }

    // Each bar tells its value in its tooltip, also while the thumb moves and
    // nothing has changed yet.
    void scrollBarsTellTheirValue()
    {
        EditorFixture f;
        QVERIFY(f.start());
        QScrollBar* red = f.child<QScrollBar>("HScroll1");
        QCOMPARE(red->toolTip(), QString("Red threshold: 128"));
        QCOMPARE(f.child<QScrollBar>("HScroll6")->toolTip(), QString("Photograph's width: 670"));
        red->setFocus();
        QTest::keyClick(red, Qt::Key_Right);
        const int stepped = red->value();
        QVERIFY(stepped != 128);
        QCOMPARE(red->toolTip(), "Red threshold: " + QString::number(stepped));
        red->setSliderDown(true);
        red->setSliderPosition(200);
        QCOMPARE(red->value(), stepped);
        QCOMPARE(red->toolTip(), QString("Red threshold: 200"));
        red->setSliderDown(false);
        QCOMPARE(int(f.window->session().thresholds().R), 200);
    }

    // F1 and Help > Whirlan Manual show the manual in a window of the
    // program, with every picture it shows, none wider than the text;
    // installed, the one under share/doc/whirlan/docs/.
    void manualBehindF1AndHelp()
    {
        EditorFixture f;
        const QString docs = f.path("usr/share/doc/whirlan/docs");
        QVERIFY(QDir().mkpath(f.path("usr/bin")) && QDir().mkpath(docs));
        const QDir source(QStringLiteral(WHIRLAN_RESOURCES_DIR "/../docs"));
        for (const QString& file : source.entryList({"manual.md", "*.png"}, QDir::Files))
            QVERIFY(QFile::copy(source.filePath(file), QDir(docs).filePath(file)));
        f.programFolder = f.path("usr/bin");
        QVERIFY(f.start());

        QTest::keyClick(f.window.get(), Qt::Key_F1);
        auto* manual = f.window->findChild<QWidget*>("ManualWindow");
        QVERIFY(manual);
        QVERIFY(QTest::qWaitForWindowExposed(manual));
        const auto* text = manual->findChild<QTextBrowser*>("manualText");
        QCOMPARE(text->source(), QUrl::fromLocalFile(QDir(docs).filePath("manual.md")));
        QVERIFY(text->toPlainText().contains("Getting started"));
        QStringList pictures;
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (const QTextCharFormat format = it.fragment().charFormat(); format.isImageFormat())
                    pictures << format.toImageFormat().name();
        QVERIFY(pictures.size() >= 4);
        for (const QString& picture : pictures) {
            const QVariant resource = text->document()->resource(QTextDocument::ImageResource, QUrl(picture));
            const QImage image = resource.canConvert<QImage>() ? resource.value<QImage>()
                                                               : QImage::fromData(resource.toByteArray());
            QVERIFY2(!image.isNull(), qPrintable(picture));
            // No wider than the text beside it: no line scrolls sideways.
            QVERIFY2(image.width() / image.devicePixelRatio() <= text->viewport()->width(),
                     qPrintable(picture));
        }
        QCOMPARE(text->horizontalScrollBar()->maximum(), 0);

        manual->close();
        f.trigger("mnuManual");
        QVERIFY(QTest::qWaitForWindowExposed(manual));
        QCOMPARE(f.window->findChildren<whirlan::editor::ManualWindow*>().size(), 1);
        QVERIFY(f.dialogs.messages.empty());
    }

    // The manual opens inside the screen, beside the editor where a side
    // has room for it, and covering the least of it where neither has.
    void manualOpensBesideTheEditor_data()
    {
        QTest::addColumn<int>("windowAt");  // -1 the left edge, 0 the middle, 1 the right edge
        QTest::newRow("room on the right") << -1;
        QTest::newRow("room on the left") << 1;
        QTest::newRow("room on neither side") << 0;
    }
    void manualOpensBesideTheEditor()
    {
        QFETCH(int, windowAt);
        QVERIFY(kWideScreen);
        EditorFixture f;
        QVERIFY(QDir().mkpath(f.path("docs")));
        QFile manualFile(f.path("docs/manual.md"));
        QVERIFY(manualFile.open(QIODevice::WriteOnly) && manualFile.write("# Whirlan\n") > 0);
        manualFile.close();
        f.programFolder = f.folder.path();
        QVERIFY(f.start());
        f.window->placeOnScreen();
        const QRect available = f.window->screen()->availableGeometry();
        if (windowAt < 0)
            f.window->move(available.left(), f.window->y());
        else if (windowAt > 0)
            f.window->move(available.right() + 1 - f.window->frameGeometry().width(), f.window->y());
        QTest::keyClick(f.window.get(), Qt::Key_F1);
        auto* manual = f.window->findChild<QWidget*>("ManualWindow");
        QVERIFY(manual);
        QVERIFY(QTest::qWaitForWindowExposed(manual));
        const QRect frame = manual->frameGeometry();
        QVERIFY(available.contains(frame));
        QCOMPARE(frame.intersects(f.window->frameGeometry()), windowAt == 0);
        QVERIFY(frame.width() > available.width() / 3);
    }

    // The manual page's KEYS section names every key of the window beside
    // what it does, so "man whirlan" never falls behind the menus.
    void manualPageListsEveryKey()
    {
        EditorFixture f;
        QVERIFY(f.start());
        const QString page =
            QString::fromUtf8(fileBytes(QStringLiteral(WHIRLAN_RESOURCES_DIR "/man/whirlan.h2m.in")));
        const QString section =
            page.section(QStringLiteral("\n[KEYS]\n"), 1).section(QStringLiteral("\n["), 0, 0);
        QVERIFY(!section.isEmpty());
        // Each entry is ".TP", ".B" and its keys, then what they do.
        QMap<QString, QString> entries;
        for (const QString& entry : section.split(QStringLiteral(".TP\n")).mid(1)) {
            const QString keys = entry.section(QLatin1Char('\n'), 0, 0);
            QVERIFY2(keys.startsWith(QLatin1String(".B ")), qPrintable(entry));
            const QString text =
                entry.section(QLatin1Char('\n'), 1).section(QStringLiteral(".SS"), 0, 0).simplified();
            for (const QString& key :
                 keys.mid(3).replace(QStringLiteral("\\-"), QStringLiteral("-")).split(QStringLiteral(", ")))
                entries.insert(key, text);
        }
        QStringList missing;
        const auto check = [&](const QKeySequence& shortcut, QString name) {
            const QString key = shortcut.toString(QKeySequence::PortableText);
            name.remove(QLatin1Char('&')).remove(QStringLiteral("...")).remove(QChar(0x2026));
            if (!entries.contains(key) || !entries.value(key).contains(name))
                missing << key + QLatin1Char(' ') + name;
        };
        for (const QAction* action : f.window->findChildren<QAction*>())
            for (const QKeySequence& shortcut : action->shortcuts())
                check(shortcut, action->text());
        for (const QShortcut* shortcut : f.window->findChildren<QShortcut*>())
            check(shortcut->key(), QString());
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("resources/man/whirlan.h2m.in lacks ") +
                                               missing.join(QStringLiteral(", "))));
    }

    // Where no manual is installed, a box says so; nothing else starts.
    void missingManualIsSaid()
    {
        EditorFixture f;
        QVERIFY(QDir().mkpath(f.path("usr/bin")));
        f.programFolder = f.path("usr/bin");
        QVERIFY(f.start());
        QTest::keyClick(f.window.get(), Qt::Key_F1);
        QCOMPARE(int(f.dialogs.messages.size()), 1);
        QCOMPARE(f.dialogs.messages.front().text, QString("The manual is not installed."));
        QVERIFY(!f.window->findChild<QWidget*>("ManualWindow"));
    }

    // Load's dialog is titled for what it does and lists, after the
    // design's entry, every picture Qt reads, which it starts on.
    void loadDialogListsEveryPicture()
    {
        EditorFixture f;
        QVERIFY(f.start());
        f.answer(std::nullopt);
        QTest::mouseClick(f.child<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(f.dialogs.fileRequests.size(), std::size_t(1));
        const auto& request = f.dialogs.fileRequests.front();
        QCOMPARE(request.title, QString("Load Picture"));
        QCOMPARE(request.filter, QString("Files *.JPG,*.BMP,*.GIF|*.jpg;*.bmp;*.gif"));
        QCOMPARE(request.moreFilters.size(), 1);
        QVERIFY(request.moreFilters[0].startsWith("All pictures|*."));
        for (const char* suffix : {"*.png", "*.jpg", "*.bmp", "*.gif"})
            QVERIFY2(request.moreFilters[0].split('|')[1].split(';').contains(suffix), suffix);
        QCOMPARE(request.startFilter, request.moreFilters[0]);
    }

    // File > Open Recent: the last eight projects opened or saved, newest
    // first, kept for the next run; an item opens its project.
    void recentProjectsAreOfferedAgain()
    {
        EditorFixture f;
        QVERIFY(f.start());
        QVERIFY(!f.child<QMenu>("mnuRecent")->isEnabled());
        for (int i = 0; i < 9; ++i) {
            const QString name = QString("p%1.pov").arg(i);
            QVERIFY(writeBytes(f.path(name), QByteArray(8192, char(i % 8))));
            f.answer(f.path(name));
            f.trigger("mnuOpen");
        }
        f.answer(f.path("saved.pov"));
        f.trigger("mnuSaveAs");
        f.answer(f.path("p5.pov"));
        f.trigger("mnuOpen");
        const QStringList expected{"&1 p5.pov", "&2 saved.pov", "&3 p8.pov", "&4 p7.pov",
                                   "&5 p6.pov", "&6 p4.pov",    "&7 p3.pov", "&8 p2.pov"};

        EditorFixture next;
        next.recentProjectsFile = f.recentProjectsFile;
        QVERIFY(next.start());
        QMenu* recent = next.child<QMenu>("mnuRecent");
        emit recent->aboutToShow();
        QStringList items;
        for (QAction* item : recent->actions())
            items << item->text();
        QCOMPARE(items, expected);
        QCOMPARE(recent->actions()[2]->toolTip(), f.path("p8.pov"));
        recent->actions()[2]->trigger();
        QCOMPARE(next.caption(), QString("Whirlan p8.pov"));
        QCOMPARE(next.cellBytes(), QByteArray(8192, char(0)));
    }

    // Projects of one name in different folders are told apart by as much
    // of their folders as it takes; the others keep their plain names.
    void recentProjectsOfOneNameShowTheirFolders()
    {
        EditorFixture f;
        QVERIFY(f.start());
        for (const char* name : {"pets/dog.pov", "logos/dog.pov", "cat.pov"}) {
            QVERIFY(QDir().mkpath(QFileInfo(f.path(name)).path()));
            QVERIFY(writeBytes(f.path(name), QByteArray(8192, '\1')));
            f.answer(f.path(name));
            f.trigger("mnuOpen");
        }
        QMenu* recent = f.child<QMenu>("mnuRecent");
        emit recent->aboutToShow();
        QStringList items;
        for (QAction* item : recent->actions())
            items << item->text();
        // Folders are shown in the system's separators.
        QCOMPARE(items,
                 QStringList({"&1 cat.pov",
                              QDir::toNativeSeparators(QString::fromUtf8("&2 dog.pov (\u2026/logos)")),
                              QDir::toNativeSeparators(QString::fromUtf8("&3 dog.pov (\u2026/pets)"))}));
        QCOMPARE(recent->actions()[2]->toolTip(), f.path("pets/dog.pov"));
    }

    // A project no longer where Open Recent knew it is named, and taken off
    // the list when the user says so; the picture stays as it was.
    void aMissingRecentProjectIsOfferedForRemoval_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::newRow("removed") << true;
        QTest::newRow("kept") << false;
    }
    void aMissingRecentProjectIsOfferedForRemoval()
    {
        QFETCH(bool, remove);
        EditorFixture f;
        QVERIFY(f.start());
        for (const char* name : {"gone.pov", "here.pov"}) {
            QVERIFY(writeBytes(f.path(name), QByteArray(8192, '\3')));
            f.answer(f.path(name));
            f.trigger("mnuOpen");
        }
        QVERIFY(QFile::remove(f.path("gone.pov")));
        QMenu* recent = f.child<QMenu>("mnuRecent");
        emit recent->aboutToShow();
        QCOMPARE(recent->actions()[1]->text(), QString("&2 gone.pov"));
        f.dialogs.yesNoAnswers.push_back(remove);
        recent->actions()[1]->trigger();
        QCOMPARE(f.dialogs.questions, QStringList{QString::number(ENOENT) + std::strerror(ENOENT) +
                                                  "\nRemove it from Open Recent?"});
        QCOMPARE(f.dialogs.questionFiles, QStringList{QDir::toNativeSeparators(f.path("gone.pov"))});
        QVERIFY(f.dialogs.messages.empty());
        QCOMPARE(f.caption(), QString("Whirlan here.pov"));
        emit recent->aboutToShow();
        QStringList items;
        for (QAction* item : recent->actions())
            items << item->text();
        const QStringList left =
            remove ? QStringList{"&1 here.pov"} : QStringList{"&1 here.pov", "&2 gone.pov"};
        QCOMPARE(items, left);
    }

    // A name or a path of thousands of characters never stretches the menu
    // or its tooltip across the screen: both are shortened in the middle,
    // keeping how the name starts and ends.
    void longPathsAreShortenedInOpenRecent()
    {
        EditorFixture f;
        QVERIFY(f.start());
        QString folder = f.folder.path();
        for (int level = 0; level < 18; ++level) {
            folder += "/" + QString(200, QChar('a' + level));
            QVERIFY(QDir().mkpath(folder));
        }
        const QString name = "start" + QString(240, 'n') + "&end.pov";
        const QString path = folder + "/" + name;
        QVERIFY(path.size() > 3800);  // near what the system opens at all
        QVERIFY(writeBytes(path, QByteArray(8192, '\1')));
        f.answer(path);
        f.trigger("mnuOpen");
        QMenu* recent = f.child<QMenu>("mnuRecent");
        emit recent->aboutToShow();
        const QAction* item = recent->actions().front();
        const QFontMetrics metrics = recent->fontMetrics();
        QVERIFY2(item->text().size() < 80 && item->text().contains(QChar(0x2026)), qPrintable(item->text()));
        QVERIFY(item->text().startsWith("&1 start") && item->text().endsWith("&&end.pov"));
        QVERIFY(item->toolTip().size() < 160 && item->toolTip().contains(QChar(0x2026)));
        QVERIFY(item->toolTip().startsWith(f.folder.path()) && item->toolTip().endsWith("&end.pov"));
        QVERIFY(recent->sizeHint().width() < 60 * metrics.averageCharWidth());
    }

    // Quit asks what closing asks: No keeps the window open.
    void quitGoesThroughTheCloseQuestion()
    {
        EditorFixture f;
        QVERIFY(f.start());
        f.dialogs.yesNoAnswers.push_back(false);
        QTest::keyClick(f.window.get(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(f.dialogs.questions, QStringList{"Do you want to exit?"});
        QVERIFY(f.window->isVisible());
        f.dialogs.yesNoAnswers.push_back(true);
        f.trigger("mnuQuit");
        QCOMPARE(f.endRequests, 1);
    }
};

WHIRLAN_TEST_MAIN(EditorHelpTest)
#include "tst_editor_help.moc"
