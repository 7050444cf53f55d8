// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/trace.h"
#include "editor/window/adjustphotodialog.h"
#include "platform/core/canvas.h"
#include "platform/core/picturefile.h"
#include "tests/support/editorfixture.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

#include <cerrno>
#include <cstring>

using namespace whirlan;
using namespace whirlan::editor;

namespace {

const QString kLoadFilter = QStringLiteral("Files *.JPG,*.BMP,*.GIF|*.jpg;*.bmp;*.gif");

std::uint32_t bgr(int r, int g, int b)
{
    return std::uint32_t(r | (g << 8) | (b << 16));
}

// Cells of ring 20 deep inside the quadrants of the fixture pictures, which
// are white (top left), red (top right), green (bottom left) and blue (bottom
// right), stretched over the backdrop by the start placement.
struct QuadrantCell {
    int cell;
    int expected;
};
const std::array<QuadrantCell, 4> kQuadrants{{
    {cellNumber(20, 161), 7},
    {cellNumber(20, 225), 1},
    {cellNumber(20, 97), 3},
    {cellNumber(20, 33), 5},
}};
// Right of the placed picture (which ends at x 730) but on the backdrop.
constexpr int kCellOnBackdropOnly = 8192;
// In the red quadrant and outside the grid's outer circle.
constexpr QPoint kRedQuadrantPixel(700, 60);

struct TraceWindow : EditorFixture {
    void click(const char* name)
    {
        auto* button = child<QPushButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    void load(const std::optional<QString>& path)
    {
        answer(path);
        click("Command1");
    }
    std::uint8_t cell(int i) const { return window->session().picture().PointColor[i]; }
    bool allCellsAre(int value) const
    {
        for (int i = kFirstCell; i <= kLastCell; ++i)
            if (cell(i) != value)
                return false;
        return true;
    }
    void checkQuadrants() const
    {
        for (const QuadrantCell& q : kQuadrants)
            QCOMPARE(int(cell(q.cell)), q.expected);
        QCOMPARE(int(cell(kCellOnBackdropOnly)), 7);
    }
};

QString fixture(const char* name)
{
    return QStringLiteral(WHIRLAN_FIXTURES_DIR "/%1").arg(QLatin1String(name));
}

}  // namespace

class TraceTest : public QObject {
    Q_OBJECT
private slots:
    // A phone's photograph (8160 x 6120, 50 megapixels, past Qt's 128 MB for
    // one picture) loads without a box, decoded at the decoder's quarter,
    // which is still more than the "Size" bars can draw, and traces.
    void aPhonePhotographLoadsAndTraces()
    {
        TraceWindow w;
        const QString phone = w.path("phone.jpg");
        {
            QImage photo(8160, 6120, QImage::Format_RGB32);
            photo.fill(Qt::white);
            QPainter painter(&photo);
            painter.fillRect(QRect(4080, 0, 4080, 3060), Qt::red);
            painter.fillRect(QRect(0, 3060, 4080, 3060), Qt::green);
            painter.fillRect(QRect(4080, 3060, 4080, 3060), Qt::blue);
            painter.end();
            QVERIFY(photo.save(phone, "JPG", 80));
        }
        QVERIFY(w.start());
        w.load(phone);
        QVERIFY(w.dialogs.messages.empty());
        QCOMPARE(w.window->session().photoLayer().photograph.size(), QSize(2040, 1530));
        w.click("Command2");
        w.checkQuadrants();
    }

    void classification_data()
    {
        QTest::addColumn<QList<int>>("average");
        QTest::addColumn<QList<int>>("thresholds");
        QTest::addColumn<int>("expected");
        const QList<int> mid{128, 128, 128};
        QTest::newRow("all above: white") << QList<int>{200, 200, 200} << mid << 7;
        QTest::newRow("red only: red") << QList<int>{200, 50, 50} << mid << 1;
        QTest::newRow("red and green: yellow") << QList<int>{200, 200, 50} << mid << 2;
        QTest::newRow("green only: green") << QList<int>{50, 200, 50} << mid << 3;
        QTest::newRow("green and blue: cyan") << QList<int>{50, 200, 200} << mid << 4;
        QTest::newRow("blue only: blue") << QList<int>{50, 50, 200} << mid << 5;
        QTest::newRow("red and blue: magenta") << QList<int>{200, 50, 200} << mid << 6;
        QTest::newRow("all below: black") << QList<int>{50, 50, 50} << mid << 0;
        QTest::newRow("green on its threshold") << QList<int>{200, 128, 30} << mid << 0;
        QTest::newRow("red on its threshold") << QList<int>{128, 200, 200} << mid << 0;
        QTest::newRow("blue on its threshold") << QList<int>{200, 200, 128} << mid << 0;
        QTest::newRow("own threshold per channel")
            << QList<int>{120, 140, 210} << QList<int>{100, 150, 200} << 6;
        QTest::newRow("pure white at the highest thresholds")
            << QList<int>{255, 255, 255} << QList<int>{250, 250, 250} << 7;
        QTest::newRow("pure black at the lowest thresholds")
            << QList<int>{0, 0, 0} << QList<int>{10, 10, 10} << 0;
    }
    void classification()
    {
        QFETCH(QList<int>, average);
        QFETCH(QList<int>, thresholds);
        QFETCH(int, expected);
        const Thresholds t{std::uint8_t(thresholds[0]), std::uint8_t(thresholds[1]),
                           std::uint8_t(thresholds[2])};
        QCOMPARE(int(classifyAverage(std::uint8_t(average[0]), std::uint8_t(average[1]),
                                     std::uint8_t(average[2]), t)),
                 expected);
    }

    // The four pixels at (px, py) .. (px + 1, py + 1) average per channel,
    // truncating; green 200 and blue 30 stay fixed unless the row says otherwise.
    void averagesTruncate_data()
    {
        QTest::addColumn<QList<std::uint32_t>>("pixels");
        QTest::addColumn<QList<int>>("average");
        QTest::addColumn<int>("expected");
        QTest::newRow("red 127,127,127,128 is below")
            << QList<std::uint32_t>{bgr(127, 200, 30), bgr(127, 200, 30), bgr(127, 200, 30),
                                    bgr(128, 200, 30)}
            << QList<int>{127, 200, 30} << 3;
        QTest::newRow("red 128,129,129,129 sits on the threshold")
            << QList<std::uint32_t>{bgr(128, 200, 30), bgr(129, 200, 30), bgr(129, 200, 30),
                                    bgr(129, 200, 30)}
            << QList<int>{128, 200, 30} << 0;
        QTest::newRow("128,128,128,131 gives 128, not 129")
            << QList<std::uint32_t>{bgr(200, 200, 128), bgr(200, 200, 128), bgr(200, 200, 128),
                                    bgr(200, 200, 131)}
            << QList<int>{200, 200, 128} << 0;
        QTest::newRow("green truncates below") << QList<std::uint32_t>{bgr(200, 127, 30), bgr(200, 127, 30),
                                                                       bgr(200, 127, 30), bgr(200, 130, 30)}
                                               << QList<int>{200, 127, 30} << 1;
        QTest::newRow("channels apart")
            << QList<std::uint32_t>{bgr(255, 0, 0), bgr(0, 255, 0), bgr(0, 0, 255), bgr(255, 255, 255)}
            << QList<int>{127, 127, 127} << 0;
    }
    void averagesTruncate()
    {
        QFETCH(QList<std::uint32_t>, pixels);
        QFETCH(QList<int>, average);
        QFETCH(int, expected);
        whirlan::platform::Canvas canvas(20, 20, 0x000000);
        // Reading order (px, py), (px + 1, py), (px, py + 1), (px + 1, py + 1).
        canvas.setPixel(5, 7, pixels[0]);
        canvas.setPixel(6, 7, pixels[1]);
        canvas.setPixel(5, 8, pixels[2]);
        canvas.setPixel(6, 8, pixels[3]);
        const AverageColour a = averageAt(canvas.image(), 5, 7);
        QCOMPARE((QList<int>{a.red, a.green, a.blue}), average);

        PositionTable positions{};
        positions.fill({0, 0});
        positions[77] = {5, 7};
        PointColorTable cells{};
        TraceCells(canvas.image(), positions, Thresholds{}, cells);
        QCOMPARE(int(cells[77]), expected);
    }

    void pixelsOffTheCanvasReadAsMinusOne()
    {
        // -1 splits into red 255, green 0, blue 0 (division truncating towards zero).
        whirlan::platform::Canvas canvas(10, 10, 0x404040);
        const AverageColour outside = averageAt(canvas.image(), -5, -5);
        QCOMPARE((QList<int>{outside.red, outside.green, outside.blue}), (QList<int>{255, 0, 0}));
        const AverageColour edge = averageAt(canvas.image(), 9, 3);
        QCOMPARE((QList<int>{edge.red, edge.green, edge.blue}), (QList<int>{(64 + 255) / 2, 32, 32}));
    }

    void tracingReplacesEveryCellAndIsRepeatable()
    {
        whirlan::platform::Canvas canvas(795, 722, 0xFFFFFF);
        DotPositions positions;
        MakePoints(1, QSize(795, 722), QSize(133, 133), positions);
        PointColorTable cells{};
        for (int i = kFirstCell; i <= kLastCell; ++i)
            cells[i] = std::uint8_t(i % 8);
        cells[0] = 9;
        cells[8193] = 9;
        TraceCells(canvas.image(), positions.PointPos, Thresholds{}, cells);
        for (int i = kFirstCell; i <= kLastCell; ++i)
            QCOMPARE(int(cells[i]), 7);
        // Nothing outside the picture's cells is touched.
        QCOMPARE(int(cells[0]), 9);
        QCOMPARE(int(cells[8193]), 9);
    }

    // What Qt cannot decode fails with the reader's number and text; what
    // cannot be opened, with the system's.
    void loadingSaysWhyAFileIsNotAPicture_data()
    {
        QTest::addColumn<QByteArray>("content");  // null: the name is a folder
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << QByteArray("not a picture") << "3Unsupported image format";
        QTest::newRow("empty") << QByteArray("") << "3Unsupported image format";
        QTest::newRow("GIF header only")
            << QByteArray("GIF89a but nothing after it") << "4Unable to read image data";
        QTest::newRow("folder") << QByteArray() << QString::number(EISDIR) + std::strerror(EISDIR);
    }
    void loadingSaysWhyAFileIsNotAPicture()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(content.isNull() ? QDir(dir.path()).mkdir("photo.jpg") : writeBytes(path, content));
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::green);
        const QImage before = picture;
        const auto failure = whirlan::platform::loadPicture(path, picture);
        QVERIFY(failure);
        QCOMPARE(failure->text(), text);
        QCOMPARE(picture, before);
        QVERIFY(!whirlan::platform::loadPicture(fixture("quadrants.gif"), picture));
        QCOMPARE(picture.size(), QSize(32, 32));
    }

    void loadAndTraceEachFormat_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("BMP") << fixture("quadrants.bmp");
        QTest::newRow("JPG") << fixture("quadrants.jpg");
        QTest::newRow("GIF") << fixture("quadrants.gif");
    }
    void loadAndTraceEachFormat()
    {
        QFETCH(QString, file);
        QVERIFY(!file.isEmpty());
        TraceWindow w;
        QVERIFY(w.start());
        w.load(file);
        QCOMPARE(w.dialogs.fileRequests.size(), std::size_t(1));
        QCOMPARE(w.dialogs.fileRequests[0].filter, kLoadFilter);
        QVERIFY(!w.dialogs.fileRequests[0].forSaving);
        QVERIFY(w.window->session().photoLayer().shown);
        QCOMPARE(w.window->session().photoLayer().photograph.size(), QSize(32, 32));
        // Stretched over the backdrop: the top-right quadrant shows red.
        const std::int32_t red = w.window->canvas().pixel(kRedQuadrantPixel.x(), kRedQuadrantPixel.y());
        QVERIFY2((red & 0xFF) > 200 && ((red >> 8) & 0xFF) < 50, qPrintable(QString::number(red, 16)));

        // Dots painted by hand are replaced too.
        w.setCell(kQuadrants[0].cell, 2);
        w.click("Command2");
        w.checkQuadrants();
        const PointColorTable first = w.window->session().picture().PointColor;
        w.click("Command2");
        QVERIFY(w.window->session().picture().PointColor == first);
    }

    void cancelledLoadChangesNothing()
    {
        TraceWindow w;
        QVERIFY(w.start());
        const QImage before = w.window->canvas().image();
        w.load(std::nullopt);
        QVERIFY(!w.window->session().photoLayer().shown);
        QCOMPARE(w.window->canvas().image(), before);
    }

    // A "Load" that fails says why in the failure box and leaves the
    // background as it was before the command: never loaded, shown or hidden.
    // "Trace" then samples what it sampled before.
    void failedLoadSaysWhyAndKeepsTheBackground_data()
    {
        QTest::addColumn<QString>("earlier");  // what the background was
        QTest::newRow("never loaded") << "none";
        QTest::newRow("shown") << "shown";
        QTest::newRow("hidden") << "hidden";
    }
    void failedLoadSaysWhyAndKeepsTheBackground()
    {
        QFETCH(QString, earlier);
        QTemporaryDir dir;
        const QString text = dir.filePath(QStringLiteral("photo.bmp"));
        QVERIFY(writeBytes(text, "not a picture"));
        TraceWindow w;
        QVERIFY(w.start());
        if (earlier != "none")
            w.load(fixture("quadrants.gif"));
        if (earlier == "hidden")
            w.click("Command3");
        w.click("Command2");
        const bool shown = w.window->session().photoLayer().shown;
        const QImage picture = w.window->session().photoLayer().photograph;
        const PointColorTable traced = w.window->session().picture().PointColor;
        const QImage drawn = w.window->canvas().image();

        w.load(text);
        QCOMPARE(w.dialogs.messageTexts(), QStringList{"3Unsupported image format"});
        QCOMPARE(w.window->session().photoLayer().shown, shown);
        QCOMPARE(w.window->session().photoLayer().photograph, picture);
        QCOMPARE(w.window->canvas().image(), drawn);
        w.click("Command2");
        QVERIFY(w.window->session().picture().PointColor == traced);
        // Before any picture, the dark canvas is sampled, not the white backdrop.
        if (earlier == "none")
            QVERIFY(w.allCellsAre(0));
    }

    // Hide takes the photograph off the canvas, not away from Trace: shown or
    // hidden, Trace samples the photograph where the "Size" bars place it.
    void traceAfterHideSamplesThePhotograph()
    {
        TraceWindow w;
        QVERIFY(w.start());
        w.load(fixture("quadrants.bmp"));
        w.click("Command2");
        w.checkQuadrants();
        const PointColorTable tracedShown = w.window->session().picture().PointColor;
        w.click("Command3");
        QVERIFY(!w.window->session().photoLayer().shown);
        QVERIFY(!w.window->session().photoLayer().photograph.isNull());
        QVERIFY(!w.window->canvas().hasBackgroundPicture());
        w.click("Command2");
        QVERIFY(w.window->session().picture().PointColor == tracedShown);

        // Moving the size bars redraws without the picture; Trace follows the bars.
        w.child<QScrollBar>("HScroll4")->setValue(0);
        QCOMPARE(w.window->canvas().pixel(kRedQuadrantPixel.x(), kRedQuadrantPixel.y()), 0x404040);
        w.click("Command2");
        const PointColorTable tracedHidden = w.window->session().picture().PointColor;
        QVERIFY(tracedHidden != tracedShown);
        w.load(fixture("quadrants.bmp"));
        w.click("Command2");
        QVERIFY(w.window->session().picture().PointColor == tracedHidden);
    }

    // "View" > "Show Photograph" follows Load and Hide and only changes what
    // is seen: Trace gives the same dots with the photograph shown or not,
    // and Hide then Show gives back the canvas as it was.
    void showPhotographChangesOnlyWhatIsSeen()
    {
        TraceWindow w;
        QVERIFY(w.start());
        auto* show = w.child<QAction>("mnuShowPhotograph");
        QVERIFY(!show->isEnabled());
        QVERIFY(!show->isChecked());
        w.load(fixture("quadrants.bmp"));
        QVERIFY(show->isEnabled());
        QVERIFY(show->isChecked());
        w.click("Command2");
        const PointColorTable tracedShown = w.window->session().picture().PointColor;
        w.checkQuadrants();

        show->trigger();
        QVERIFY(!show->isChecked());
        QVERIFY(!w.window->session().photoLayer().shown);
        QCOMPARE(w.window->canvas().pixel(kRedQuadrantPixel.x(), kRedQuadrantPixel.y()), 0x404040);
        w.click("Command2");
        QVERIFY(w.window->session().picture().PointColor == tracedShown);

        show->trigger();
        QVERIFY(show->isChecked());
        const QImage beforeHide = w.window->canvas().image();
        const int steps = w.window->session().history().stack().count();
        w.click("Command3");
        QVERIFY(!show->isChecked());
        QVERIFY(w.window->canvas().image() != beforeHide);
        show->trigger();
        QVERIFY(w.window->session().photoLayer().shown);
        QCOMPARE(w.window->canvas().image(), beforeHide);
        QCOMPARE(w.window->session().history().stack().count(), steps);
    }

    // A photograph drawn out of its shape says so in the status bar, naming
    // Cover the Disc, which a click there runs; in its shape, nothing shows.
    void aStretchedPhotographIsNamedInTheStatusBar()
    {
        QTemporaryDir dir;
        const QString wide = dir.filePath(QStringLiteral("wide.png"));
        QImage picture(64, 32, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(wide));
        TraceWindow w;
        QVERIFY(w.start());
        auto* status = w.child<QToolButton>("statusPhotoShape");
        QVERIFY(!status->isVisible());
        w.load(fixture("quadrants.bmp"));
        QVERIFY(!status->isVisible());

        w.load(wide);
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), QString("Photo stretched: Cover the Disc (C)"));
        QTest::mouseClick(status, Qt::LeftButton);
        QCOMPARE(w.window->session().photoLayer().placement, *w.window->session().coverPlacement());
        QVERIFY(!status->isVisible());
        // Twice as wide as tall, within 2 %: in shape.
        w.child<QScrollBar>("HScroll6")->setValue(1200);
        w.child<QScrollBar>("HScroll7")->setValue(600);
        QVERIFY(!status->isVisible());
        w.child<QScrollBar>("HScroll7")->setValue(800);
        QVERIFY(status->isVisible());
        // Hidden, it is still traced as placed, so the bar still says so.
        w.click("Command3");
        QVERIFY(status->isVisible());
    }

    void thresholdBarsOnlyStoreTheirValue()
    {
        // A uniform picture whose green sits on the start threshold.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("olive.bmp"));
        QImage olive(8, 8, QImage::Format_RGB32);
        olive.fill(QColor(200, 128, 30));
        QVERIFY(olive.save(file));
        TraceWindow w;
        QVERIFY(w.start());
        w.load(file);
        w.click("Command2");
        QCOMPARE(int(w.cell(kQuadrants[0].cell)), 0);

        const PointColorTable traced = w.window->session().picture().PointColor;
        const QImage shown = w.window->canvas().image();
        w.child<QScrollBar>("HScroll1")->setValue(199);
        w.child<QScrollBar>("HScroll2")->setValue(127);
        w.child<QScrollBar>("HScroll3")->setValue(31);
        QCOMPARE(int(w.window->session().thresholds().R), 199);
        QCOMPARE(int(w.window->session().thresholds().G), 127);
        QCOMPARE(int(w.window->session().thresholds().B), 31);
        QVERIFY(w.window->session().picture().PointColor == traced);
        QCOMPARE(w.window->canvas().image(), shown);

        w.click("Command2");
        for (const QuadrantCell& q : kQuadrants)
            QCOMPARE(int(w.cell(q.cell)), 2);  // red and green above, blue below: yellow
    }

    // "Dither" and "Nearest Colour": at most one is on, neither is the
    // thresholds; the status bar and "Trace"'s tip say which trace runs.
    void traceModesExcludeEachOther()
    {
        TraceWindow w;
        QVERIFY(w.start());
        auto* dither = w.child<QAction>("mnuDither");
        auto* nearest = w.child<QAction>("mnuNearestColour");
        const auto status = [&w] { return w.child<QLabel>("statusDither")->text(); };
        dither->trigger();
        nearest->trigger();
        QVERIFY(!dither->isChecked());
        QCOMPARE(w.window->session().traceMode(), TraceMode::Nearest);
        QCOMPARE(status(), QString("Nearest colour: on"));
        QVERIFY(w.child<QPushButton>("Command2")->toolTip().contains("nearest"));
        nearest->trigger();
        QCOMPARE(w.window->session().traceMode(), TraceMode::Thresholds);
        QCOMPARE(status(), QString("Dither: off"));
    }

    // Cancel in "Adjust..." leaves the cells, the undo history and the
    // adjustment as they were, though the canvas showed each preview.
    void cancelledAdjustmentChangesNothing()
    {
        TraceWindow w;
        QVERIFY(w.start());
        w.load(fixture("quadrants.bmp"));
        w.click("Command2");
        const PointColorTable traced = w.window->session().picture().PointColor;
        const QImage shown = w.window->canvas().image();
        w.adjustmentAnswer = [&w, &shown](const PhotoAdjustment& start, bool dithered,
                                          const std::function<void(const PhotoAdjustment&)>& preview) {
            [&] {
                QVERIFY(start == PhotoAdjustment{});
                QVERIFY(!dithered);
            }();
            PhotoAdjustment darkest;
            darkest.brightness = -100;
            preview(darkest);
            [&] {
                QVERIFY(w.allCellsAre(0));
                QVERIFY(w.window->canvas().image() != shown);
            }();
            return std::optional<PhotoAdjustment>();
        };
        w.trigger("mnuAdjustPhoto");
        QVERIFY(w.window->session().picture().PointColor == traced);
        QCOMPARE(w.window->canvas().image(), shown);
        QVERIFY(w.window->session().adjustment() == PhotoAdjustment{});
        QCOMPARE(w.child<QAction>("mnuUndo")->text(), QString("Undo Trace"));
    }

    // A drag over the sliders is announced once, with where it ended, when
    // the events behind it are handled: a trace slower than the drag never
    // works through the places it passed. The strength is for a dither only.
    void theDialogAnnouncesOnlyTheLatestValues()
    {
        PhotoAdjustment start;
        start.contrast = 15;
        AdjustPhotoDialog dialog(start, false);
        QSignalSpy announced(&dialog, &AdjustPhotoDialog::adjustmentChanged);
        auto* brightness = dialog.findChild<QSlider*>("adjustBrightness");
        QVERIFY(!dialog.findChild<QSlider*>("adjustStrength")->isEnabled());
        for (const int value : {10, 20, 30, 40})
            brightness->setValue(value);
        QCOMPARE(announced.count(), 0);
        QTRY_COMPARE(announced.count(), 1);
        QApplication::processEvents();
        QCOMPARE(announced.count(), 1);
        const auto latest = announced.takeFirst().at(0).value<PhotoAdjustment>();
        QCOMPARE(latest.brightness, 40);
        QCOMPARE(latest.contrast, 15);
        QCOMPARE(dialog.findChild<QLabel*>("adjustBrightnessValue")->text(), QString("40"));

        dialog.findChild<QDialogButtonBox*>("adjustButtons")
            ->button(QDialogButtonBox::RestoreDefaults)
            ->click();
        QTRY_COMPARE(announced.count(), 1);
        QVERIFY(announced.takeFirst().at(0).value<PhotoAdjustment>() == PhotoAdjustment{});
    }
};

WHIRLAN_TEST_MAIN(TraceTest)
#include "tst_trace.moc"
