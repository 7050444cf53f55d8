// SPDX-License-Identifier: GPL-3.0-or-later
// What whirlan-convert writes, held against what the editor's and the
// loader's windows make of the same files with the same settings.

#include "editor/core/export.h"
#include "editor/core/projectfile.h"
#include "platform/core/canvas.h"
#include "programmer/window/previewwindow.h"
#include "tests/support/convertrun.h"
#include "tests/support/editorfixture.h"
#include "tests/support/loaderwindowfixture.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>

using namespace whirlan;
using namespace whirlan::editor;

namespace {

// The macro has to be a string literal: it is joined to "/" at compile time, and a variable there
// would not build.
QString fixture(const QString& name)
{
    return QStringLiteral(WHIRLAN_FIXTURES_DIR "/") + name;
}

// A photograph with gradients and noise, so averages fall on every side of
// the thresholds and the truncation of the 2 x 2 average matters.
[[nodiscard]] bool writeNoisyPhoto(const QString& path)
{
    QImage photo(640, 480, QImage::Format_RGB32);
    // A fixed seed, so a row that fails can be run again under the same conditions.
    QRandomGenerator random(21);
    // Red climbs from 0 to 255 across the width and green down the height, each with 0 to 8 of
    // noise, while blue is all noise. The remainder wraps at the bright end: at the right edge 255
    // + 8 = 263 becomes 7, so nearly dark values stand beside the brightest ones.
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y,
                           qRgb((x * 255 / 639 + random.bounded(9)) % 256,
                                (y * 255 / 479 + random.bounded(9)) % 256, int(random.bounded(256))));
    return photo.save(path, "BMP");
}

// A photograph whose alpha runs from clear to opaque, so the backdrop and
// the canvas's background show through it in every measure.
[[nodiscard]] bool writeTranslucentPhoto(const QString& path)
{
    // The last pixel has x + y = 299 + 199 = 498, so the alpha formula ends at exactly 255 and
    // starts at 0 in the opposite corner. Changing the size means changing 299 and 498 with it, or
    // the alpha no longer covers its range.
    QImage photo(300, 200, QImage::Format_ARGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y,
                           qRgba(int(random.bounded(256)), x * 255 / 299, int(random.bounded(256)),
                                 (x + y) * 255 / 498));
    // The format must keep an alpha channel and lose nothing, which is why this one is a PNG.
    return photo.save(path, "PNG");
}

// The same seed gives the same picture. A cell is 0 either by the first draw (1 in 4) or by the
// second (3/4 x 1/8), together 11 in 32, and each of 1 to 7 comes up 3 times in 32, so empty cells
// are common but every colour appears.
PointColorTable randomPicture(std::uint32_t seed)
{
    QRandomGenerator random(seed);
    PointColorTable picture{};
    // Both ends belong to the range. Entries outside it keep the value the empty braces gave them.
    for (int cell = kFirstCell; cell <= kLastCell; ++cell)
        picture[std::size_t(cell)] = std::uint8_t(random.bounded(4) == 0 ? 0 : random.bounded(8));
    return picture;
}

// Sets the editor's bars to what the converter is told with --threshold and --place. It needs
// three thresholds and a started window. A scroll bar silently clamps a value outside its range,
// so settings beyond what the bars hold would make window and converter work from different
// numbers.
void setBars(EditorFixture& f, const QList<int>& thresholds, const QRect& placement)
{
    const char* thresholdBars[] = {"HScroll1", "HScroll2", "HScroll3"};
    for (int i = 0; i < 3; ++i)
        f.child<QScrollBar>(thresholdBars[i])->setValue(thresholds[i]);
    f.child<QScrollBar>("HScroll4")->setValue(placement.x());
    f.child<QScrollBar>("HScroll5")->setValue(placement.y());
    f.child<QScrollBar>("HScroll6")->setValue(placement.width());
    f.child<QScrollBar>("HScroll7")->setValue(placement.height());
}

// Sends a real mouse click to the middle of the button, so the window's own handling runs. A
// button that asks for a file, such as Command1, needs the fixture's answer() set beforehand.
void click(EditorFixture& f, const char* button)
{
    auto* b = f.child<QPushButton>(button);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

}  // namespace

// The export test's data table has a column of this type, and QTest carries column values as Qt
// meta-types. The macro specialises a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(ColourOffsets)

class ConvertWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // "trace" gives the cells that "Load" and "Trace" give in the editor
    // with the same bars; without options, the start-up values.
    void traceMatchesTheEditorsTrace_data()
    {
        // An empty photo name tells the test to write the noisy photograph itself, as the
        // fixture's folder does not exist yet when the rows are made.
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QList<int>>("thresholds");
        QTest::addColumn<QRect>("placement");
        const QList<int> start{128, 128, 128};
        const QRect startPlace(60, 30, 670, 670);
        for (const char* name : {"quadrants.bmp", "quadrants.jpg", "quadrants.gif"})
            QTest::newRow(name) << fixture(name) << start << startPlace;
        QTest::newRow("noisy, start values") << QString() << start << startPlace;
        QTest::newRow("noisy, lowest and highest thresholds")
            << QString() << QList<int>{10, 250, 129} << startPlace;
        // This placement covers -200 to 999 on both axes, so part of the photograph lies at
        // negative coordinates.
        QTest::newRow("noisy, past the canvas edges")
            << QString() << QList<int>{100, 140, 128} << QRect(-200, -200, 1200, 1200);
        QTest::newRow("noisy, small in a corner") << QString() << start << QRect(200, 200, 100, 100);
    }
    // The window's trace comes first and the converter's second, both from the same photo file;
    // the project file the converter writes must then equal the window's cells byte for byte.
    void traceMatchesTheEditorsTrace()
    {
        QFETCH(QString, photo);
        QFETCH(QList<int>, thresholds);
        QFETCH(QRect, placement);
        EditorFixture f;
        if (photo.isEmpty()) {
            photo = f.path("noisy.bmp");
            QVERIFY(writeNoisyPhoto(photo));
        }
        QVERIFY(f.start());
        // The bars are set before "Load" and "Trace", so both steps work with the row's settings.
        setBars(f, thresholds, placement);
        f.answer(photo);
        click(f, "Command1");
        click(f, "Command2");

        QStringList arguments{"trace", photo, "-o", "traced.pov"};
        // Options are passed only where the row differs from the start-up values. Rows that keep
        // them therefore also check that the converter's own defaults equal the editor's; always
        // passing the options would lose that check.
        if (thresholds != QList<int>{128, 128, 128})
            arguments << "--threshold"
                      << QStringLiteral("%1,%2,%3").arg(thresholds[0]).arg(thresholds[1]).arg(thresholds[2]);
        if (placement != QRect(60, 30, 670, 670))
            arguments << "--place"
                      << QStringLiteral("%1,%2,%3,%4")
                             .arg(placement.x())
                             .arg(placement.y())
                             .arg(placement.width())
                             .arg(placement.height());
        // The output name in the arguments is relative, so the folder given here decides where
        // traced.pov lands, and the next lines read it from there.
        const ConvertRun run = runConvert(arguments, f.folder.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(fileBytes(f.path("traced.pov")), f.cellBytes());
    }

    // The "Photo" menu against the converter's options: "Cover the Disc" sets
    // the bars where --fit cover places the photograph, "Trace" with "Dither"
    // or "Nearest Colour" on gives the cells of --dither or --nearest, as one
    // undo step "Trace"; OK in "Adjust..." gives the cells of the same
    // adjustment's options, as one undo step "Adjust Photograph".
    void photoMenuMatchesTheConverter_data()
    {
        QTest::addColumn<bool>("cover");
        QTest::addColumn<QString>("mode");
        // Brightness, contrast, saturation, strength; empty: not adjusted.
        QTest::addColumn<QList<int>>("adjustment");
        QTest::newRow("cover") << true << QString() << QList<int>{};
        QTest::newRow("cover, dithered") << true << "dither" << QList<int>{};
        QTest::newRow("start placement, dithered") << false << "dither" << QList<int>{};
        QTest::newRow("cover, nearest") << true << "nearest" << QList<int>{};
        // The fourth number matters only with dithering: here and in the "nearest" row it is set
        // in the adjustment but not passed to the converter.
        QTest::newRow("start placement, adjusted") << false << QString() << QList<int>{-30, 10, 50, 100};
        QTest::newRow("cover, dithered, adjusted") << true << "dither" << QList<int>{20, 30, -40, 60};
        QTest::newRow("cover, nearest, adjusted") << true << "nearest" << QList<int>{10, -20, 80, 100};
    }
    void photoMenuMatchesTheConverter()
    {
        QFETCH(bool, cover);
        QFETCH(QString, mode);
        QFETCH(QList<int>, adjustment);
        EditorFixture f;
        const QString photo = f.path("noisy.bmp");
        QVERIFY(writeNoisyPhoto(photo));
        QVERIFY(f.start());
        auto* coverItem = f.child<QAction>("mnuCoverDisc");
        // Both photo items must be disabled until a photograph is loaded, and enabled right after.
        QVERIFY(!coverItem->isEnabled());
        QVERIFY(!f.child<QAction>("mnuAdjustPhoto")->isEnabled());
        f.answer(photo);
        click(f, "Command1");
        QVERIFY(coverItem->isEnabled());
        QVERIFY(f.child<QAction>("mnuAdjustPhoto")->isEnabled());
        if (cover)
            coverItem->trigger();
        if (mode == "dither")
            f.child<QAction>("mnuDither")->trigger();
        else if (mode == "nearest")
            f.child<QAction>("mnuNearestColour")->trigger();
        // Taken after loading, placing and choosing the mode but before any trace: this is the
        // state that a single undo has to bring back.
        const PointColorTable before = f.window->session().picture().PointColor;
        QStringList arguments{"trace", photo, "-o", "traced.pov"};
        if (cover)
            arguments << "--fit"
                      << "cover";
        if (!mode.isEmpty())
            arguments << "--" + mode;
        QString step = "Trace";
        // Without an adjustment the "Trace" button does the work. With one that button is never
        // pressed, as accepting the adjustment must give the traced cells by itself.
        if (adjustment.isEmpty()) {
            click(f, "Command2");
        } else {
            PhotoAdjustment chosen;
            chosen.brightness = adjustment[0];
            chosen.contrast = adjustment[1];
            chosen.saturation = adjustment[2];
            chosen.ditherStrength = adjustment[3];
            // Stands in for the dialog and must be set before the menu item is triggered. It gets
            // the dither state and a callback for previews, and the value it returns counts as OK.
            f.adjustmentAnswer = [&](const PhotoAdjustment&, bool dithered,
                                     const std::function<void(const PhotoAdjustment&)>& preview) {
                // QCOMPARE leaves the enclosing function with a plain return, which a lambda that
                // returns a value cannot do. The inner lambda returns nothing and takes that
                // return; a mismatch still fails the test, though the answer goes on.
                [&] { QCOMPARE(dithered, mode == "dither"); }();
                PhotoAdjustment darker;
                darker.brightness = -80;
                // A preview with other settings comes before the chosen one. If previews left
                // anything behind, the cells would differ from the converter's, or the undo checks
                // at the end would find extra steps.
                preview(darker);
                preview(chosen);
                return std::optional<PhotoAdjustment>(chosen);
            };
            f.trigger("mnuAdjustPhoto");
            step = "Adjust Photograph";
            arguments << "--brightness" << QString::number(chosen.brightness) << "--contrast"
                      << QString::number(chosen.contrast) << "--saturation"
                      << QString::number(chosen.saturation);
            // The strength goes along only when dithering, written as a percentage: 60 becomes
            // "60%".
            if (mode == "dither")
                arguments << "--strength" << QString::number(chosen.ditherStrength) + "%";
        }

        const ConvertRun run = runConvert(arguments, f.folder.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(fileBytes(f.path("traced.pov")), f.cellBytes());
        // To cover a square of 680, the height of 480 grows to 680 and the width to 640 x 680 /
        // 480 = 906.67, which rounds to 907.
        if (cover)
            QCOMPARE(f.child<QScrollBar>("HScroll6")->value(), 907);  // 640 x 480 over 680 pixels

        QAction* undo = f.child<QAction>("mnuUndo");
        QCOMPARE(undo->text(), "Undo " + step);
        undo->trigger();
        QVERIFY(f.window->session().picture().PointColor == before);
        // With the one step undone nothing may be left to undo, so loading, "Cover the Disc", the
        // mode and the previews must not have recorded steps of their own.
        QVERIFY(!undo->isEnabled());
    }

    // One batch traces photograph after photograph on the same canvas; each
    // gives what the window gives for it alone, at random placements (off
    // the canvas, past the backdrop, small) and thresholds.
    void batchTraceMatchesTheEditorsTraceAtRandomSettings()
    {
        // This fixture is never started; it only lends its folder for the photographs and the
        // converter's output.
        EditorFixture batch;
        const QStringList photos{batch.path("noisy.bmp"), batch.path("translucent.png"),
                                 fixture("quadrants.jpg")};
        QVERIFY(writeNoisyPhoto(photos[0]));
        QVERIFY(writeTranslucentPhoto(photos[1]));
        QRandomGenerator random(77);
        for (int round = 0; round < 4; ++round) {
            // The upper bound of bounded() is exclusive, so thresholds run from 10 to 250 and,
            // below, offsets from -200 to 200 and sizes from 100 to 1200.
            const QList<int> thresholds{random.bounded(10, 251), random.bounded(10, 251),
                                        random.bounded(10, 251)};
            const QRect placement(random.bounded(-200, 201), random.bounded(-200, 201),
                                  random.bounded(100, 1201), random.bounded(100, 1201));
            const QString where = QStringLiteral("%1,%2,%3,%4")
                                      .arg(placement.x())
                                      .arg(placement.y())
                                      .arg(placement.width())
                                      .arg(placement.height());
            const QString threshold =
                QStringLiteral("%1,%2,%3").arg(thresholds[0]).arg(thresholds[1]).arg(thresholds[2]);
            // One worker (-j 1) makes the photographs follow each other on one canvas, so anything
            // left over from one would show in the next. More workers would weaken that check.
            QStringList arguments{"trace",       "-j",      "1",       "-o", batch.path("out/"),
                                  "--threshold", threshold, "--place", where};
            const ConvertRun run = runConvert(arguments + photos, batch.folder.path());
            QCOMPARE(run.exitCode, 0);
            // A window's second "Load" shows the photograph over what the
            // first left outside the backdrop: each photograph gets a
            // freshly started window, as each conversion is one.
            for (const QString& photo : photos) {
                EditorFixture f;
                QVERIFY(f.start());
                setBars(f, thresholds, placement);
                f.answer(photo);
                click(f, "Command1");
                click(f, "Command2");
                // Outputs are named after the photo without its last suffix, noisy.bmp giving
                // out/noisy.pov. The photos need different base names, and each round must be
                // compared before the next one writes the same names.
                const QString traced = batch.path("out/") + QFileInfo(photo).completeBaseName() + ".pov";
                // The message names photo, placement and thresholds, since a bare mismatch would
                // not tell which of the twelve combinations failed.
                QVERIFY2(fileBytes(traced) == f.cellBytes(),
                         qPrintable(photo + " at " + where + " with " + threshold));
            }
        }
    }

    // "export" writes the image and the dump that "Export" writes, with the
    // same offsets.
    void exportMatchesTheEditorsExport_data()
    {
        QTest::addColumn<ColourOffsets>("offsets");
        QTest::newRow("none") << ColourOffsets{};
        QTest::newRow("dialog's corners") << ColourOffsets{128, -50, 50};
        // These values go straight to the session through setOffsets, without passing through the
        // dialog.
        QTest::newRow("foreign") << ColourOffsets{-1000, 77, -300};
    }
    void exportMatchesTheEditorsExport()
    {
        QFETCH(ColourOffsets, offsets);
        // The editor is given a name for the image only, yet debug.txt is read from the fixture's
        // folder below, so that folder has to be the working folder.
        EditorFixture f(EditorFixture::WorkingFolder::FixtureFolder);
        QVERIFY(f.start());
        // Adding 2000 keeps the seed positive for the negative offset too, -1000 giving 1000 and
        // 128 giving 2128, and each row gets a picture of its own.
        const PointColorTable picture = randomPicture(std::uint32_t(offsets.GeneralOffset + 2000));
        QVERIFY(writeBytes(f.path("pic.pov"), projectFileBytes(picture)));
        f.window->session().startFrom(picture);
        f.window->session().setOffsets(offsets);
        f.answer(f.path("editor.BIN"));
        f.trigger("mnuExport");

        const ConvertRun run =
            runConvert({"export", "pic.pov", "-o", "converted.BIN", "--dump", "converted.txt", "--offset",
                        QStringLiteral("%1,%2,%3")
                            .arg(offsets.GeneralOffset)
                            .arg(offsets.GreenOffset)
                            .arg(offsets.BlueOffset)},
                       f.folder.path());
        QCOMPARE(run.exitCode, 0);
        // Checking the size first means the comparison that follows cannot pass on two empty or
        // cut-off files.
        QCOMPARE(fileBytes(f.path("editor.BIN")).size(), kMemoryImageSize);
        QCOMPARE(fileBytes(f.path("converted.BIN")), fileBytes(f.path("editor.BIN")));
        QCOMPARE(fileBytes(f.path("converted.txt")), fileBytes(f.path("debug.txt")));
    }

    // "preview" draws what the "Preview" window keeps after "Load File".
    void previewMatchesThePreviewWindow_data()
    {
        QTest::addColumn<QByteArray>("image");
        QRandomGenerator random(8);
        QByteArray noise(kMemoryImageSize, '\0');
        for (char& byte : noise)
            byte = char(random.bounded(256));
        QTest::newRow("random bits") << noise;
        QTest::newRow("every LED lit") << QByteArray(kMemoryImageSize, '\0');
        // Going by the row above, zero bytes light the LEDs, so a reader that filled the missing
        // bytes with zeros would light the rest and fail here.
        QTest::newRow("short file, the rest dark") << noise.left(1000);
    }
    void previewMatchesThePreviewWindow()
    {
        QFETCH(QByteArray, image);
        QTemporaryDir folder;
        QVERIFY(writeBytes(folder.filePath("image.BIN"), image));
        LoaderWindowFixture loader;
        loader.loadFile(folder.filePath("image.BIN"));
        // The window's picture is taken before the converter runs; both start from the same
        // image.BIN.
        const QImage shown = loader.window.previewWindow().canvas().image();

        const ConvertRun run = runConvert({"preview", "image.BIN", "-o", "image.png"}, folder.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(pngPixels(folder.filePath("image.png")), shown);
    }

    // "render --grid" is the editor's canvas after "Open"; without the grid
    // the canvas's dots, pixel for pixel, and black wherever it shows none.
    void renderMatchesTheEditorsCanvas()
    {
        EditorFixture f;
        QVERIFY(f.start());
        QVERIFY(writeBytes(f.path("pic.pov"), projectFileBytes(randomPicture(3))));
        f.answer(f.path("pic.pov"));
        f.trigger("mnuOpen");
        // Kept as a QImage of its own: "Clear" is pressed further down, and the dots must survive
        // here for the comparison.
        const QImage canvas = f.window->canvas().image();

        const ConvertRun grid =
            runConvert({"render", "pic.pov", "-o", "grid.png", "--grid"}, f.folder.path());
        QCOMPARE(grid.exitCode, 0);
        QCOMPARE(pngPixels(f.path("grid.png")), canvas);

        const ConvertRun dots = runConvert({"render", "pic.pov", "-o", "dots.png"}, f.folder.path());
        QCOMPARE(dots.exitCode, 0);
        const QImage drawn = pngPixels(f.path("dots.png"));
        // The loop below reads both images with the canvas's bounds, so the sizes have to agree
        // first.
        QCOMPARE(drawn.size(), canvas.size());
        // The canvas without its dots, as "Clear" leaves it.
        click(f, "Command4");
        const QImage gridOnly = f.window->canvas().image();
        int dotPixels = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                // A dot pixel is one that "Clear" changed. The rule then works both ways: each dot
                // pixel must be drawn as on the canvas, and whatever is drawn in a colour other
                // than black must match the canvas as well. A black pixel where the canvas shows
                // only grid passes.
                const bool dot = canvas.pixel(x, y) != gridOnly.pixel(x, y);
                if (dot || drawn.pixel(x, y) != qRgb(0, 0, 0))
                    QCOMPARE(drawn.pixel(x, y), canvas.pixel(x, y));
                dotPixels += dot;
            }
        }
        // Without a floor on the count, a canvas with no dots and an all-black drawing would pass
        // the loop.
        QVERIFY(dotPixels > 8192);
    }
};

// The class has Q_OBJECT inside a .cpp file, so moc's output is included below, after the class is
// complete; without it the test would not link.
WHIRLAN_TEST_MAIN(ConvertWindowsTest)
#include "tst_convert_windows.moc"
