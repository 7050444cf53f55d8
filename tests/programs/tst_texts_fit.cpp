// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of both programs fits the control that shows it, in the windows'
// font and in the fonts that stand in for it where it is missing, in English
// and in every language the windows speak.

#include "editor/window/appearancedialog.h"
#include "platform/core/translations.h"
#include "platform/core/windowfont.h"
#include "tests/support/editorfixture.h"
#include "tests/support/loaderwindowfixture.h"
#include "tests/support/simulator.h"
#include "tests/support/testmain.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOption>

#include <set>

namespace {

// Where a control draws one of its texts, and the rectangle the text takes there.
struct TextPlace {
    QString control;
    QString text;
    QRect room;
    QRect drawn;
    // Edges may touch, so a text exactly as large as its room still fits. Both rectangles are in
    // the same coordinates, the control's own or, for list items, the viewport's.
    bool fits() const { return room.contains(drawn); }
    QString describe() const
    {
        return QStringLiteral("%1 \"%2\" needs %3 x %4 px, has %5 x %6")
            .arg(control, text)
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(room.width())
            .arg(room.height());
    }
};

// Measures the text, then puts a rectangle of that size into the room by the alignment. A text too
// wide sticks out on the side it grows to: 120 px centred in a room 100 px wide starts at -10, and
// left aligned it ends 20 px past the right edge, so fits() fails either way. Wrapped text is
// broken at the room's width first, so it mostly runs out of height.
TextPlace placeIn(const QWidget& control, const QString& name, const QString& text, const QRect& room,
                  Qt::Alignment alignment, int flags = Qt::TextSingleLine)
{
    // The control's own font counts, which may differ from the application's.
    const QFontMetrics metrics = control.fontMetrics();
    const QSize needed = (flags & Qt::TextWordWrap) ? metrics.boundingRect(room, flags, text).size()
                                                    : metrics.size(flags, text);
    return {name, text, room, QStyle::alignedRect(control.layoutDirection(), alignment, needed, room)};
}

// The texts of every label, button, check box, frame title and list item of
// the window, each with the room its control gives it, as the style lays it out.
QList<TextPlace> textPlaces(const QWidget& window)
{
    QList<TextPlace> places;
    // The search goes down the whole tree and includes hidden widgets. A widget of a class without
    // a branch below is passed over silently, which is why the test names the controls it expects.
    for (const QWidget* w : window.findChildren<const QWidget*>()) {
        const QStyle* style = w->style();
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            // An empty label yields no place, so it does not count as checked either.
            if (label->text().isEmpty())
                continue;
            QRect room = label->contentsRect().marginsRemoved(
                QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
            // A label's default indent is -1, meaning automatic; it counts as 0 here. Only the
            // left edge moves, so an indent of 4 makes the room 4 px narrower.
            room.setLeft(room.left() + std::max(label->indent(), 0));
            places << placeIn(*label, label->objectName(), label->text(), room, label->alignment(),
                              label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
        } else if (const auto* box = qobject_cast<const QCheckBox*>(w)) {
            QStyleOptionButton option;
            // initFrom() copies the rectangle, state, direction and font metrics of the widget but
            // not its text, which has to be set separately.
            option.initFrom(box);
            option.text = box->text();
            const QRect room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            places << placeIn(*box, box->objectName(), box->text(), room, Qt::AlignLeft | Qt::AlignVCenter,
                              Qt::TextShowMnemonic);
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            // Styles can set space aside around an auto-default button. Without this feature the
            // contents could come out larger than what the real button has for its text.
            if (button->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            places << placeIn(*button, button->objectName(), button->text(), room, Qt::AlignCenter,
                              Qt::TextShowMnemonic);
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.textAlignment = frame->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            // The style computes the title's own rectangle, offset from the frame's edge, so
            // placeIn() is not needed. Because of that offset a title can stick out although its
            // width alone is below the frame's.
            const QRect title =
                style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            places << TextPlace{frame->objectName(), frame->title(), frame->rect(), title};
        } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
            // Item texts keep a margin on either side within the visible width.
            const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            for (int row = 0; row < list->count(); ++row) {
                const QListWidgetItem* item = list->item(row);
                // Cuts the item to the viewport's width but leaves its height alone, since the
                // tall rectangle also covers rows scrolled out of sight. An item 300 px wide in a
                // viewport of 200 keeps 0 to 199, and with a margin of 3 the room is 3 to 196.
                QRect room =
                    list->visualItemRect(item) & QRect(0, -100000, list->viewport()->width(), 200000);
                room.adjust(margin, 0, -margin, 0);
                places << placeIn(*list, QStringLiteral("%1 item %2").arg(list->objectName()).arg(row),
                                  item->text(), room, Qt::AlignLeft | Qt::AlignVCenter);
            }
        }
    }
    return places;
}

// Checks every text of the window and returns the controls it checked.
std::set<QString> checkTexts(const QWidget& window, QStringList& failures)
{
    // Names the controls measured, whether or not their text fitted. Failures are only collected,
    // so one run reports them all.
    std::set<QString> checked;
    for (const TextPlace& place : textPlaces(window)) {
        checked.insert(place.control);
        if (!place.fits())
            failures << window.objectName() + ": " + place.describe();
    }
    return checked;
}

// Keeps the test from passing because nothing was measured: a control renamed, emptied or changed
// to another class would otherwise drop out unnoticed. Names such as "Label1" occur in several
// windows, so each window's set is compared with a list of its own.
void expectChecked(const std::set<QString>& checked, const QStringList& names, QStringList& failures)
{
    for (const QString& name : names)
        if (checked.count(name) == 0)
            failures << name + " was not checked";
}

}  // namespace

// Each data row sets one font and one language, opens the real windows in turn and measures their
// texts. Misfits gather in one list that is judged at the end, while a broken setup step ends the
// row at once.
class TextsFitTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each row, even one that a failed check left early, because the row changes the
    // font of the whole application.
    void cleanup() { whirlan::platform::useWindowFont(); }

    void everyTextFitsItsControl_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("language");
        QStringList families = QFontDatabase::families();
        const QFont windowFont = whirlan::platform::windowFont();
        // These families share Arial's character widths, so with any of them left in the list the
        // second font could measure the same as the first.
        for (const char* metricTwin : {"Liberation Sans", "Arial", "Arimo"})
            families.removeAll(QLatin1String(metricTwin));
        const QFont unlikeArial = whirlan::platform::chooseWindowFont(families);
        // An empty list offers no family to choose from.
        const QFont systemFont = whirlan::platform::chooseWindowFont({});
        // English, the design's, and each language the windows are translated into.
        for (const char* language : {"en", "de", "fr", "es"}) {
            // Three fonts in four languages make 12 rows.
            QTest::addRow("the windows' font, %s", language) << windowFont << QString(language);
            QTest::addRow("without Arial's metrics, %s", language) << unlikeArial << QString(language);
            QTest::addRow("the system's font only, %s", language) << systemFont << QString(language);
        }
    }
    void everyTextFitsItsControl()
    {
        QFETCH(QFont, font);
        QFETCH(QString, language);
        // Set before any window exists, so each is built and laid out in this font.
        QApplication::setFont(font);
        // Declared ahead of the windows and so destroyed after them.
        QObject translations;
        // English is the language of the source texts. installTranslations() returns false for it,
        // so checking its result here would fail the row.
        if (language != "en") {
            QVERIFY(whirlan::platform::installTranslations(translations, "whirlan", QLocale(language)));
            QVERIFY(whirlan::platform::installTranslations(translations, "whirlan-programmer",
                                                           QLocale(language)));
        }
        QStringList failures;

        EditorFixture editor;
        QVERIFY(editor.start());
        expectChecked(checkTexts(*editor.window, failures),
                      {"Frame5",       "Frame1",       "Option1_0",    "Option1_1", "Option1_2",
                       "Option1_3",    "Command4",     "Command5",     "Frame2",    "OptionTool_0",
                       "OptionTool_1", "OptionTool_2", "OptionTool_3", "Command1",  "Command3",
                       "Command2",     "Frame4",       "Label4",       "Label5",    "Frame3",
                       "Label1",       "Label2",       "Label3",       "Check1"},
                      failures);

        // The widest numbers the value labels can show come from a foreign file.
        whirlan::editor::ColourOffsets offsets{-32768, -32768, -32768};
        whirlan::editor::AppearanceDialog appearance(offsets);
        appearance.show();
        // The layout takes effect when the window is shown; measured earlier, the controls could
        // still have provisional sizes.
        QVERIFY(QTest::qWaitForWindowExposed(&appearance));
        expectChecked(checkTexts(appearance, failures),
                      {"Label1", "lblGenOffset", "Label3", "Label4", "lblGreenOffset", "Label5",
                       "lblBlueOffset", "cmdClose"},
                      failures);

        // The loader at start, and its status label at every text a complete run sets.
        Simulator sim;
        QVERIFY(sim.start());
        sim.becomePortOne();
        // A complete image of 3072 bytes. A shorter one makes the loader show a message of its
        // own, and the comparison of messages below expects a single one.
        QVERIFY(writeBytes(sim.filePath("image.bin"), patternImage(3072)));
        LoaderWindowFixture loader;
        QVERIFY(QTest::qWaitForWindowExposed(&loader.window));
        std::set<QString> checked = checkTexts(loader.window, failures);
        loader.loadFile(sim.filePath("image.bin"));
        auto* status = loader.child<QLabel>("Label1");
        // The lambda runs directly within the signal, so it measures each status text before the
        // next one replaces it. Checking after the run would see the last text alone.
        QObject::connect(&loader.window.link(), &whirlan::programmer::DeviceLink::statusTextSet, [&] {
            for (const TextPlace& place : textPlaces(loader.window))
                if (place.control == status->objectName() && !place.fits())
                    failures << "status " + place.describe();
        });
        loader.programChip();
        // Shows that the run reached its end, so the later status texts came up too. tr() makes
        // the expected message follow the row's language.
        QCOMPARE(loader.dialogs.messageTexts(),
                 QStringList{whirlan::programmer::DeviceLink::tr("Memory succesfull compared")});
        QCOMPARE(loader.statuses.size(), 6);
        // Adds controls that had no text at the first check, such as a label that was empty then.
        checked.merge(checkTexts(loader.window, failures));
        expectChecked(checkTexts(loader.window.previewWindow(), failures), {"chkAsSeen"}, failures);
        // A port that cannot be opened, a USB adapter by its stable name: the
        // status names the port and the failure, whole.
        qputenv("PROGRAMMER_COM2", "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART-if00-port0");
        // Rows count from 0, so this is COM 2, the port whose device was just set.
        loader.portList()->setCurrentRow(1);
        loader.programChip();
        // Removed before the next check, which may return early and would otherwise leave the
        // variable set for later rows.
        qunsetenv("PROGRAMMER_COM2");
        // Makes sure the long device path is really in the label; otherwise the check after it
        // would measure some other text.
        QVERIFY(status->text().startsWith("COM 2 (/dev/serial/"));
        checkTexts(loader.window, failures);
        QStringList loaderControls{"Command2", "Label2", "Label3", "Command1", "Command3", "Label1"};
        for (int row = 0; row < 10; ++row)
            loaderControls << QStringLiteral("List1 item %1").arg(row);
        expectChecked(checked, loaderControls, failures);

        // Names the family Qt really uses, which can differ from the one the font asks for.
        QVERIFY2(failures.isEmpty(),
                 qPrintable(QFontInfo(font).family() + ' ' + QString::number(font.pointSizeF()) + " pt, " +
                            language + ":\n" + failures.join('\n')));
    }
};

WHIRLAN_TEST_MAIN(TextsFitTest)
#include "tst_texts_fit.moc"
