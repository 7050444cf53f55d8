// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/appearancedialog.h"
#include "platform/core/canvas.h"
#include "platform/core/rawfile.h"
#include "tests/support/filebytes.h"
#include "tests/support/readonlyfile.h"
#include "tests/support/testmain.h"
#include "tests/support/tooltips.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

using namespace whirlan;
using namespace whirlan::editor;

// QTest::addColumn and QFETCH pass ColourOffsets through the meta-type system. The declaration has
// to stand outside any namespace and before the first use in the tables below.
Q_DECLARE_METATYPE(ColourOffsets)

namespace {

// The dial's pointer pixels are compared with this value. With red in the lowest byte it reads as
// red 255, green 128, blue 0.
constexpr std::int32_t kOrange = 0x0080FF;

// A click on the scroll bar's right arrow, as the user moves it by one step.
void clickAddArrow(QScrollBar* bar)
{
    QStyleOptionSlider option;
    // initFrom fills in only the general widget state such as rectangle, palette and direction.
    // The slider fields are copied by hand because QScrollBar::initStyleOption is protected.
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    // The style decides where the arrow lies, so asking it keeps the click right under whichever
    // style the test runs with. The rectangle is in the bar's own coordinates, as mouseClick
    // expects.
    const QRect arrow =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
}

}  // namespace

class OffsetsTest : public QObject {
    Q_OBJECT
private slots:
    // Offsets start at 7, 8, 9 so that the ones a file does not hold show up.
    void loadReadsWhatTheFileHolds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ColourOffsets>("expected");
        QTest::newRow("empty") << QByteArray() << ColourOffsets{7, 8, 9};
        // The length is passed explicitly because the text constructor would stop at the zero
        // byte.
        QTest::newRow("two bytes") << QByteArray("\x01\x00", 2) << ColourOffsets{1, 8, 9};
        // The third byte is half a number and is dropped, so the second offset keeps its 8.
        QTest::newRow("odd length") << QByteArray("\x01\x00\xff", 3) << ColourOffsets{1, 8, 9};
        QTest::newRow("four bytes") << QByteArray("\x01\x00\xff\xff", 4) << ColourOffsets{1, -1, 9};
        QTest::newRow("1 0 255 255 50 0")
            << QByteArray("\x01\x00\xff\xff\x32\x00", 6) << ColourOffsets{1, -1, 50};
        // Each pair is a signed 16-bit number with the low byte first: 81 ff is 0xFF81, or -127,
        // ce ff is -50 and 80 00 is 128. The bytes after the sixth are ignored.
        QTest::newRow("longer") << QByteArray("\x81\xff\xce\xff\x80\x00zzz", 9)
                                << ColourOffsets{-127, -50, 128};
        // 00 80 is 0x8000, or -32768, and ff 7f is 32767. Loading does not limit the values to
        // what the dialog's bars can show.
        QTest::newRow("16-bit extremes")
            << QByteArray("\x00\x80\xff\x7f\x00\x01", 6) << ColourOffsets{-32768, 32767, 256};
    }
    void loadReadsWhatTheFileHolds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ColourOffsets, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("offset.dat");
        QVERIFY(writeBytes(path, bytes));
        ColourOffsets offsets{7, 8, 9};
        // An empty result means success, hence the negation. Short files count as success too.
        QVERIFY(!LoadOffsets(path, offsets));
        QVERIFY(offsets == expected);
        // Loading must leave the file as it was, even when it is short or has extra bytes.
        QCOMPARE(fileBytes(path), bytes);
    }

    void loadCreatesAMissingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("offset.dat");
        ColourOffsets offsets;
        QVERIFY(!LoadOffsets(path, offsets));
        QVERIFY(offsets == ColourOffsets{});
        // Existence is checked apart from the size, because empty content alone would not show
        // that the file was created.
        QVERIFY(QFile::exists(path));
        QCOMPARE(fileBytes(path).size(), 0);
    }

    void saveRewritesTheFirstSixBytes_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<ColourOffsets>("offsets");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("missing file") << QByteArray() << ColourOffsets{} << QByteArray(6, '\0');
        QTest::newRow("written back identically")
            << QByteArray("\x01\x00\xff\xff\x32\x00", 6) << ColourOffsets{1, -1, 50}
            << QByteArray("\x01\x00\xff\xff\x32\x00", 6);
        // Six bytes are replaced in place and the remaining four stay: -127 becomes 81 ff, 50
        // becomes 32 00 and -50 becomes ce ff, followed by TAIL. A save that truncated the file
        // would lose them.
        QTest::newRow("tail kept") << QByteArray("abcdefTAIL") << ColourOffsets{-127, 50, -50}
                                   << QByteArray("\x81\xff\x32\x00\xce\xffTAIL", 10);
        // Two bytes become six. 128 is written as 80 00, which reads back as a positive number
        // because the value is 16 bits wide.
        QTest::newRow("shorter file grows")
            << QByteArray("ab") << ColourOffsets{128, 0, 1} << QByteArray("\x80\x00\x00\x00\x01\x00", 6);
    }
    void saveRewritesTheFirstSixBytes()
    {
        QFETCH(QByteArray, before);
        QFETCH(ColourOffsets, offsets);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath("offset.dat");
        // An empty "before" stands for no file at all, so that row checks that saving creates one.
        if (!before.isEmpty())
            QVERIFY(writeBytes(path, before));
        QVERIFY(!SaveOffsets(path, offsets));
        QCOMPARE(fileBytes(path), after);
        // Reading the file back ties the two functions together: what one writes, the other has to
        // understand.
        ColourOffsets back;
        QVERIFY(!LoadOffsets(path, back));
        QVERIFY(back == offsets);
    }

    void failuresCarryTheErrorNumber()
    {
        QTemporaryDir dir;
        ColourOffsets offsets{3, 4, 5};
        // The path is the folder itself, which exists but cannot be read as a file.
        const auto load = LoadOffsets(dir.path(), offsets);
        QVERIFY(load);
        QCOMPARE(load->number, EISDIR);
        // A failed load leaves the caller's offsets untouched.
        QVERIFY(offsets == (ColourOffsets{3, 4, 5}));
        // The parent folder does not exist, and saving does not create it.
        const auto save = SaveOffsets(dir.filePath("missing/offset.dat"), offsets);
        QVERIFY(save);
        // The text is the error number followed directly by the description, with no separator.
        QCOMPARE(save->text(), QString::number(ENOENT) + save->description);
    }

    void readOnlyFileLoadsButRefusesTheSave()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("offset.dat");
        QVERIFY(writeBytes(path, QByteArray("\x05\x00\x06\x00\x07\x00", 6)));
        // The guard is made after the file has been written, since the file must still be writable
        // then. Being declared after dir, it is also destroyed before the folder is removed.
        const ReadOnlyFile readOnly(path);
        // If the file were still writable, the save would succeed and the expected EACCES would
        // tell nothing.
        QVERIFY(readOnly.isReadOnly());
        ColourOffsets offsets;
        QVERIFY(!LoadOffsets(path, offsets));
        QVERIFY(offsets == (ColourOffsets{5, 6, 7}));
        const auto failure = SaveOffsets(path, ColourOffsets{});
        QVERIFY(failure);
        QCOMPARE(failure->number, EACCES);
    }

    // A per-user offsets file starts as a copy of the program folder's file,
    // tail and all, and only while it does not exist yet.
    void perUserFileStartsFromTheProgramFolders_data()
    {
        QTest::addColumn<QString>("shipped");        // "none", "calibration", "fifo" or "unreadable"
        QTest::addColumn<QByteArray>("userBefore");  // null: no per-user file yet
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("userAfter");  // null: still no per-user file
        // The offsets are 5, -5 (fb ff) and 7, followed by a four-byte tail. These bytes have to
        // match the ones the test writes to the shipped file.
        const QByteArray calibration("\x05\x00\xfb\xff\x07\x00tail", 10);
        QTest::newRow("first start") << "calibration" << QByteArray() << 0 << calibration;
        // The user's two bytes survive although the shipped file holds more, so an existing file
        // is neither replaced nor extended.
        QTest::newRow("later start") << "calibration" << QByteArray("\x01\x00", 2) << 0
                                     << QByteArray("\x01\x00", 2);
        // Without a shipped file there is nothing to copy, which counts as success and creates no
        // user file.
        QTest::newRow("nothing shipped") << "none" << QByteArray() << 0 << QByteArray();
#ifndef _WIN32
        // Windows has no FIFOs, and a file there is unreadable only by its
        // access rights, which a test cannot take from itself.
        QTest::newRow("shipped FIFO")
            << "fifo" << QByteArray() << whirlan::platform::notARegularFileError() << QByteArray();
        QTest::newRow("shipped unreadable") << "unreadable" << QByteArray() << EACCES << QByteArray();
#endif
    }
    void perUserFileStartsFromTheProgramFolders()
    {
        QFETCH(QString, shipped);
        QFETCH(QByteArray, userBefore);
        QFETCH(int, number);
        QFETCH(QByteArray, userAfter);
        QTemporaryDir dir;
        const QString from = dir.filePath("offset.dat");
        const QString path = dir.filePath("user.dat");
#ifndef _WIN32
        // Opening a FIFO for reading blocks while it has no writer, so a copy that did not look at
        // the file type first would hang here. The dangling else continues below the #endif, which
        // leaves Windows with only the plain write.
        if (shipped == "fifo")
            QVERIFY(::mkfifo(QFile::encodeName(from).constData(), 0666) == 0);
        else
#endif
            if (shipped != "none")
            QVERIFY(writeBytes(from, QByteArray("\x05\x00\xfb\xff\x07\x00tail", 10)));
        // The owner may write but not read. The permission is taken away after the bytes are in,
        // and it has no effect on root, so the copy below runs unprivileged.
        if (shipped == "unreadable")
            QVERIFY(QFile::setPermissions(from, QFile::WriteOwner));
        // This tests for null, not for empty, because null is what the table uses for "no per-user
        // file".
        if (!userBefore.isNull())
            QVERIFY(writeBytes(path, userBefore));
#ifndef _WIN32
        // Open to everyone: an unprivileged process keeps root's groups.
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
#endif
        // The result is declared outside the block so that it outlives the unprivileged part. The
        // checks that follow it run after that part has ended.
        std::optional<whirlan::platform::Failure> failure;
        {
            const Unprivileged unprivileged;
            // If the privileges were not really dropped, root could read the unreadable file and
            // that row would fail for the wrong reason.
            QVERIFY(unprivileged.isActive());
            failure = copyOffsetsFileIfMissing(path, from);
        }
        QCOMPARE(failure ? failure->number : 0, number);
        // A null and an empty QByteArray compare equal, so the content check alone could not tell
        // a missing file from an empty one.
        QCOMPARE(QFileInfo::exists(path), !userAfter.isNull());
        QCOMPARE(fileBytes(path), userAfter);
        if (shipped == "calibration") {
            ColourOffsets offsets;
            QVERIFY(!LoadOffsets(path, offsets));
            // A fresh copy loads as 5, -5, 7. The user's own two bytes give 1, and the other
            // offsets keep their default of 0.
            QVERIFY(offsets == (userBefore.isNull() ? ColourOffsets{5, -5, 7} : ColourOffsets{1, 0, 0}));
        }
    }

    void dialogControlsSitWhereTheDesignPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label1") << "Label1" << QRect(8, 32, 89, 17) << "General Offset";
        QTest::newRow("HScroll1") << "HScroll1" << QRect(120, 32, 153, 17) << "";
        QTest::newRow("lblGenOffset") << "lblGenOffset" << QRect(280, 32, 57, 17) << "0";
        QTest::newRow("Label3") << "Label3" << QRect(8, 64, 97, 17) << "Red Offset = Base";
        QTest::newRow("Label4") << "Label4" << QRect(8, 88, 97, 17) << "Green Offset";
        QTest::newRow("HScroll3") << "HScroll3" << QRect(120, 88, 153, 17) << "";
        QTest::newRow("lblGreenOffset") << "lblGreenOffset" << QRect(280, 88, 65, 17) << "0";
        QTest::newRow("Label5") << "Label5" << QRect(8, 120, 97, 17) << "Blue Offset";
        QTest::newRow("HScroll4") << "HScroll4" << QRect(120, 120, 153, 17) << "";
        QTest::newRow("lblBlueOffset") << "lblBlueOffset" << QRect(280, 120, 65, 17) << "0";
        QTest::newRow("Picture1") << "Picture1" << QRect(128, 160, 137, 137) << "";
        QTest::newRow("cmdClose") << "cmdClose" << QRect(272, 320, 81, 33) << "Close";
    }
    void dialogControlsSitWhereTheDesignPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        ColourOffsets offsets;
        AppearanceDialog dialog(offsets);
        QCOMPARE(dialog.objectName(), QString("Form2"));
        QCOMPARE(dialog.windowTitle(), QString("Appearance Setup"));
        QCOMPARE(dialog.size(), QSize(390, 369));
        auto* widget = dialog.findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
        // The type of the widget selects the further checks. A widget that is none of these types
        // is checked for its geometry alone, and a bar's caption column is not compared.
        if (auto* label = qobject_cast<QLabel*>(widget))
            QCOMPARE(label->text(), caption);
        if (auto* button = qobject_cast<QPushButton*>(widget))
            QCOMPARE(button->text(), caption);
        if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
            QCOMPARE(bar->singleStep(), 1);
            QCOMPARE(bar->pageStep(), 1);
            // Without tracking, a dragged slider reports its new value only on release. Arrow
            // clicks and triggered actions still report at once.
            QVERIFY(!bar->hasTracking());
            // The general range from -127 to 128 has 256 positions, one for each sector of a full
            // turn. The other bars run from -50 to 50.
            QCOMPARE(bar->minimum(), name == "HScroll1" ? -127 : -50);
            QCOMPARE(bar->maximum(), name == "HScroll1" ? 128 : 50);
        }
    }

    // The pointer runs from the hub (radius 10) to the rim (radius 68).
    void dialPointsAlongGeneralOffset_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        // The dial's centre is (68, 68), so the pointer for 0 runs to the right from x = 68 + 10 =
        // 78 to x = 68 + 68 = 136.
        QTest::newRow("0") << 0 << QPoint(78, 68) << QPoint(136, 68);
        // 32 of 256 sectors is 45 degrees, clockwise because y grows downwards. 10 times 0.707 is
        // about 7, giving 75, and 68 times 0.707 is about 48, giving 116.
        QTest::newRow("32") << 32 << QPoint(75, 75) << QPoint(116, 116);
        QTest::newRow("64") << 64 << QPoint(68, 78) << QPoint(68, 136);
        QTest::newRow("128") << 128 << QPoint(58, 68) << QPoint(0, 68);
        // -127 is the same direction as 129, one sector past half a turn. At the rim that lifts
        // the end by about 1.7 pixels, from y = 68 to 66, while at the hub it rounds away.
        QTest::newRow("-127") << -127 << QPoint(58, 68) << QPoint(0, 66);
    }
    void dialPointsAlongGeneralOffset()
    {
        QFETCH(int, offset);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        // The cast is needed because brace initialisation refuses to narrow an int variable to 16
        // bits.
        ColourOffsets offsets{static_cast<std::int16_t>(offset), 0, 0};
        AppearanceDialog dialog(offsets);
        const whirlan::platform::Canvas& dial = dialog.dial();
        QCOMPARE(dial.width(), 137);
        QCOMPARE(dial.pixel(from.x(), from.y()), kOrange);
        QCOMPARE(dial.pixel(to.x(), to.y()), kOrange);
        // A point halfway along shows that a line is drawn and not just its two ends. For 0 it is
        // (107, 68).
        const QPoint middle = (from + to) / 2;
        QCOMPARE(dial.pixel(middle.x(), middle.y()), kOrange);
        // The hub and the rim, away from the pointer, in the foreground colour.
        const int awayX = offset == 0 ? 58 : 78;
        // This is a point on the hub's circle. At offset 0 the pointer starts at x = 78, so the
        // opposite side at 58 is read instead.
        QCOMPARE(dial.pixel(awayX, 68), 0);
        // The bottom of the rim is read, except at 64, where the pointer ends there and the top is
        // used.
        QCOMPARE(dial.pixel(68, offset == 64 ? 0 : 136), 0);
        // The centre keeps the background colour, so the hub is an outline and the pointer starts
        // at its edge.
        QCOMPARE(dial.pixel(68, 68), std::int32_t(dial.backgroundColour()));
    }

    void outOfRangeOffsetsAreShownAndKept()
    {
        ColourOffsets offsets{300, -200, 51};
        AppearanceDialog dialog(offsets);
        const auto label = [&](const char* name) { return dialog.findChild<QLabel*>(name)->text(); };
        const auto bar = [&](const char* name) { return dialog.findChild<QScrollBar*>(name); };
        QCOMPARE(label("lblGenOffset"), QString("300"));
        QCOMPARE(label("lblGreenOffset"), QString("-200"));
        QCOMPARE(label("lblBlueOffset"), QString("51"));
        // The bars stop at their nearest limit, 300 at 128, -200 at -50 and 51 at 50, while the
        // labels above show the real values.
        QCOMPARE(bar("HScroll1")->value(), 128);
        QCOMPARE(bar("HScroll3")->value(), -50);
        QCOMPARE(bar("HScroll4")->value(), 50);
        // Setting up the bars must not write their limited values back, or merely opening the
        // dialog would change the offsets.
        QVERIFY(dialog.offsets() == (ColourOffsets{300, -200, 51}));
        // 300 sectors is 44 sectors past a full turn.
        ColourOffsets equivalent{44, 0, 0};
        AppearanceDialog reference(equivalent);
        QCOMPARE(dialog.dial().image(), reference.dial().image());
        // Moving a bar brings its offset into the range, like any other move.
        bar("HScroll3")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // The step starts from where the bar stands, not from the stored offset: -50 plus 1 is
        // -49, whereas -200 plus 1 would be -199.
        QCOMPARE(dialog.offsets().GreenOffset, std::int16_t(-49));
        QCOMPARE(label("lblGreenOffset"), QString("-49"));
    }

    void scrollBarsChangeTheirOffsetAtOnce()
    {
        ColourOffsets offsets{1, -1, 50};
        AppearanceDialog dialog(offsets);
        dialog.show();
        // The arrow clicks are aimed at positions inside the bars, so the window has to be on
        // screen with its final layout first.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* general = dialog.findChild<QScrollBar*>("HScroll1");
        auto* green = dialog.findChild<QScrollBar*>("HScroll3");
        auto* blue = dialog.findChild<QScrollBar*>("HScroll4");
        QCOMPARE(general->value(), 1);
        QCOMPARE(green->value(), -1);
        QCOMPARE(blue->value(), 50);
        QCOMPARE(dialog.findChild<QLabel*>("lblBlueOffset")->text(), QString("50"));

        // The dial is kept as it was before any move, to show that the green and blue offsets do
        // not affect it and the general one does.
        const QImage dialBefore = dialog.dial().image();
        // One click takes green from -1 to 0, which tries the mouse path; blue is then stepped
        // from 50 to 49 through the bar's action.
        clickAddArrow(green);
        QCOMPARE(dialog.offsets().GreenOffset, std::int16_t(0));
        QCOMPARE(dialog.findChild<QLabel*>("lblGreenOffset")->text(), QString("0"));
        blue->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(dialog.offsets().BlueOffset, std::int16_t(49));
        QCOMPARE(dialog.findChild<QLabel*>("lblBlueOffset")->text(), QString("49"));
        QCOMPARE(dialog.dial().image(), dialBefore);

        clickAddArrow(general);
        QCOMPARE(dialog.offsets().GeneralOffset, std::int16_t(2));
        // A single step, from 1 to 2, is already enough to change the picture.
        QVERIFY(dialog.dial().image() != dialBefore);
        general->triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(dialog.offsets().GeneralOffset, std::int16_t(-127));
        QCOMPARE(dialog.findChild<QLabel*>("lblGenOffset")->text(), QString("-127"));
        // Green and blue are 0 here although blue is 49 in the dialog under test. The pictures
        // still match, because only the general offset turns the dial.
        ColourOffsets reference{-127, 0, 0};
        QCOMPARE(dialog.dial().image(), AppearanceDialog(reference).dial().image());
    }

    // Reset sets all three to 0 at once, even offsets a foreign file put out
    // of the bars' range, and leaves the dial as it is for 0; every control
    // says what it does.
    void resetSetsEveryOffsetToZero()
    {
        ColourOffsets offsets{300, -1, 50};
        AppearanceDialog dialog(offsets);
        QVERIFY(controlsWithoutToolTip(dialog).isEmpty());
        // The spy has to be connected before the click, or it would miss the signals.
        QSignalSpy changed(&dialog, &AppearanceDialog::offsetsChanged);
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdReset"), Qt::LeftButton);
        QVERIFY(dialog.offsets() == (ColourOffsets{0, 0, 0}));
        // None of the three offsets starts at 0, and one click gives three emissions, so a
        // listener is called more than once for a single reset.
        QCOMPARE(changed.count(), 3);
        for (const char* label : {"lblGenOffset", "lblGreenOffset", "lblBlueOffset"})
            QCOMPARE(dialog.findChild<QLabel*>(label)->text(), QString("0"));
        ColourOffsets zero;
        // A fresh dialog with default offsets serves as the reference, which spares the test from
        // repeating the pixel positions for 0.
        QCOMPARE(dialog.dial().image(), AppearanceDialog(zero).dial().image());
    }
};

WHIRLAN_TEST_MAIN(OffsetsTest)
#include "tst_offsets.moc"
