// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/canvas.h"
#include "platform/core/fileidentity.h"
#include "platform/core/programfolder.h"
#include "platform/core/rawfile.h"
#include "platform/core/rounding.h"
#include "platform/core/savefile.h"
#include "platform/core/userdialogs.h"
#include "tests/support/filebytes.h"
#ifndef _WIN32
#include "tests/support/fullfilesystem.h"
#endif
#include "tests/support/hostilefiles.h"
#include "tests/support/readonlyfile.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

using namespace whirlan::platform;

namespace {

using CanvasDrawing = std::function<void(Canvas&)>;
using PainterDrawing = std::function<void(QPainter&)>;

// A picture whose every pixel differs from its neighbours, so any other
// sampling of it shows.
QImage patternPicture(QSize size)
{
    // Red steps by 37 per column and green by 53 per row: pixel (1, 0) is (37, 0, 0), (0, 1) is
    // (0, 53, 0) and (1, 1) is (37, 53, 11). The remainder keeps each channel within a byte.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y * 11) % 256));
    return image;
}

void drawLines(Canvas& c)
{
    // Both colours read the same as RGB and as BGR, so a mismatch with paintLines() points to the
    // geometry and not to the channel order.
    c.line(QPointF(2, 3), QPointF(37, 21), 0x00FF00);
    // The end points lie between pixels, which shows whether fractions survive on the way to the
    // painter. This line crosses the first one, so the order of the two calls decides the colour
    // where they meet.
    c.line(QPointF(30.5f, 1.25f), QPointF(4.75f, 38), 0xFF00FF);
}

void paintLines(QPainter& p)
{
    // The same lines in the same order as drawLines(), with the painter's default pen width of 1.
    p.setPen(QColor(0, 255, 0));
    p.drawLine(QPointF(2, 3), QPointF(37, 21));
    p.setPen(QColor(255, 0, 255));
    p.drawLine(QPointF(30.5f, 1.25f), QPointF(4.75f, 38));
}

void paintDot(QPainter& p, QPointF centre, QColor colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // 3.5 is the outer edge of a circle of radius 1 drawn with a 5-pixel pen: 1 + 5 / 2. The dot
    // is filled instead of stroked, so there is no pen.
    p.drawEllipse(centre, 3.5, 3.5);
    // The brush is taken out again so that an ellipse drawn later with the same painter is not
    // filled.
    p.setBrush(Qt::NoBrush);
}

}  // namespace

// Qt Test stores its table columns as QVariant, which takes these function types only once they
// are declared as metatypes.
Q_DECLARE_METATYPE(CanvasDrawing)
Q_DECLARE_METATYPE(PainterDrawing)

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    // A program finds what it ships with beside itself first (the build tree),
    // then in an installation's share/whirlan beside bin/.
    void programDataFileBesideProgramThenInstalled_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("beside only") << true << false << "bin/whitebmp.bmp";
        QTest::newRow("installed only") << false << true << "share/whirlan/whitebmp.bmp";
        QTest::newRow("both: beside wins") << true << true << "bin/whitebmp.bmp";
        QTest::newRow("neither: beside, for the missing-file rule") << false << false << "bin/whitebmp.bmp";
    }
    void programDataFileBesideProgramThenInstalled()
    {
        QFETCH(bool, beside);
        QFETCH(bool, installed);
        QFETCH(QString, expected);
        QTemporaryDir root;
        // Both folders exist in every row, so the rows differ in nothing but which files are
        // there.
        QVERIFY(QDir(root.path()).mkpath("bin") && QDir(root.path()).mkpath("share/whirlan"));
        if (beside)
            QVERIFY(writeBytes(root.filePath("bin/whitebmp.bmp"), "b"));
        if (installed)
            QVERIFY(writeBytes(root.filePath("share/whirlan/whitebmp.bmp"), "i"));
        QCOMPARE(programDataFile(root.filePath("bin"), "whitebmp.bmp"), root.filePath(expected));
    }

    // The settings file lives beside the program where this user can save it
    // there, else in the per-user folder, starting from the program folder's
    // file. Decided as an unprivileged user, for whom permissions count.
    // Beside the program only where its own data is beside it too; an
    // installed program's file is always the per-user one, which starts from
    // the shipped file wherever that is.
    void settingsFileBesideTheProgramOrPerUser_data()
    {
        QTest::addColumn<bool>("dataBeside");      // the build tree, an unpacked folder
        QTest::addColumn<bool>("folderWritable");  // the program's folder
        QTest::addColumn<QString>("file");         // beside the program: "none", "writable" or "read-only"
        QTest::addColumn<bool>("shipped");         // share/whirlan/offset.dat
        QTest::addColumn<QString>("startsFrom");   // "": the file beside the program is used
        QTest::newRow("build tree, first start") << true << true << "none" << false << "";
        QTest::newRow("build tree, writable file") << true << true << "writable" << false << "";
        QTest::newRow("unpacked, read-only file") << true << true << "read-only" << false << "bin";
#ifndef _WIN32
        // A folder that takes no new files is a matter of access rights on
        // Windows, which a test cannot take from itself.
        QTest::newRow("unpacked, read-only folder") << true << false << "writable" << false << "bin";
        // No settings file exists anywhere in this row, yet the path in bin is still named as the
        // start. Whoever reads startsFrom must be ready for a file that is not there.
        QTest::newRow("installed") << false << false << "none" << false << "bin";
        QTest::newRow("installed with a calibration") << false << false << "none" << true << "share";
#endif
        QTest::newRow("installed, bin writable (root)") << false << true << "none" << true << "share";
        // With a file in both places the one in bin is the start, ahead of the shipped one. It is
        // still not used in place, although it can be written, because the program's data is not
        // beside it.
        QTest::newRow("installed, an earlier file in bin") << false << true << "writable" << true << "bin";
    }
    void settingsFileBesideTheProgramOrPerUser()
    {
        QFETCH(bool, dataBeside);
        QFETCH(bool, folderWritable);
        QFETCH(QString, file);
        QFETCH(bool, shipped);
        QFETCH(QString, startsFrom);
        QTemporaryDir dir;
        const QString program = dir.filePath("bin");
        const QString config = dir.filePath("config");
        // Deliberately not created here: the checks at the end tell from this folder whether the
        // per-user place was chosen.
        const QString user = dir.filePath("config/Whirlan");
        QVERIFY(QDir(dir.path()).mkpath("bin") && QDir(dir.path()).mkpath("config") &&
                QDir(dir.path()).mkpath("share/whirlan"));
        const QString inProgram = dir.filePath("bin/offset.dat");
        const QString inShare = dir.filePath("share/whirlan/offset.dat");
        // An empty file is enough as the marker for where the program's data lives; it goes either
        // beside the program or into share.
        QVERIFY(writeBytes(dataBeside ? dir.filePath("bin/data.bmp") : dir.filePath("share/whirlan/data.bmp"),
                           ""));
        if (shipped)
            QVERIFY(writeBytes(inShare, "calibration"));
        if (file != "none") {
            QVERIFY(writeBytes(inProgram, "calibration"));
            // The mode is set after writing, since a file of mode 0444 could not be filled by an
            // ordinary user. 0666 lets a user other than the owner write too.
            QVERIFY(::chmod(QFile::encodeName(inProgram).constData(), file == "writable" ? 0666 : 0444) == 0);
        }
#ifdef _WIN32
        QVERIFY(folderWritable);
#else
        // QTemporaryDir makes its folder accessible to the owner alone. Without this the
        // unprivileged user could not even reach bin, and every row would look unwritable.
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        // 0555 still lets that user enter and list the folder but not create files in it, which is
        // the case of an installed program.
        QVERIFY(::chmod(QFile::encodeName(program).constData(), folderWritable ? 0777 : 0555) == 0);
        // The per-user folder is created inside this one, so the unprivileged user needs write
        // access here.
        QVERIFY(::chmod(QFile::encodeName(config).constData(), 0777) == 0);
#endif
        SettingsFile chosen;
        {
            // The block limits the lowered rights to the one call under test; the checks and the
            // chmod() after it run with the test's own rights again.
            const Unprivileged unprivileged;
            QVERIFY(unprivileged.isActive());
            chosen = settingsFileIn(program, user, "offset.dat", "data.bmp");
        }
        if (startsFrom.isEmpty()) {
            QCOMPARE(chosen.path, inProgram);
            QVERIFY(chosen.startsFrom.isEmpty());
            // Choosing the file beside the program must leave no empty per-user folder behind.
            QVERIFY(!QFileInfo::exists(user));
        } else {
            QCOMPARE(chosen.path, dir.filePath("config/Whirlan/offset.dat"));
            QCOMPARE(chosen.startsFrom, startsFrom == "share" ? inShare : inProgram);
            // The per-user folder has to exist once its path is returned, so that a save to it can
            // succeed at once.
            QVERIFY(QFileInfo(user).isDir());
        }
#ifndef _WIN32
        // An ordinary user cannot delete files from a folder of mode 0555, so write access is
        // given back before QTemporaryDir cleans up.
        QVERIFY(::chmod(QFile::encodeName(program).constData(), 0700) == 0);
#endif
    }

    void roundingGoesHalfToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        // A tie goes to the even neighbour: 397.5 lies between 397 and 398 and gives 398, while
        // 66.5 gives 66. Rounding half up would give 67 there.
        QTest::newRow("397.5") << 397.5 << 398;
        QTest::newRow("66.5") << 66.5 << 66;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        QTest::newRow("2.4999") << 2.4999 << 2;
        // Values beyond 16 bits stop at the limits of the type instead of wrapping around.
        QTest::newRow("saturates high") << 1e9 << 32767;
        QTest::newRow("saturates low") << -1e9 << -32768;
    }
    void roundingGoesHalfToEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(int(roundToInt16(value)), expected);
    }

    void filterBecomesQtForm()
    {
        // The text before the bar stays as it is, patterns included; the part after it moves into
        // parentheses with spaces for semicolons, the form that Qt's file dialogs parse.
        QCOMPARE(qtFilterFromDesign("Files *.JPG,*.BMP,*.GIF|*.jpg;*.bmp;*.gif"),
                 QString("Files *.JPG,*.BMP,*.GIF (*.jpg *.bmp *.gif)"));
        QCOMPARE(qtFilterFromDesign("Binary Memory Files *.BIN|*.bin"),
                 QString("Binary Memory Files *.BIN (*.bin)"));
    }

    void canvasKeepsPixelsAsBgr()
    {
        Canvas c(10, 10, 0x404040);
        QCOMPARE(c.pixel(3, 3), 0x404040);
        // In BGR order the high byte is blue, so 0xFF0000 must show up as 255 in the blue channel
        // of the QImage, which is RGB.
        c.setPixel(3, 3, 0xFF0000);
        QCOMPARE(c.pixel(3, 3), 0xFF0000);
        QCOMPARE(qBlue(c.image().pixel(3, 3)), 255);
        // -1 cannot be mistaken for a colour, as those run from 0 to 0xFFFFFF. Column 10 is the
        // first one past the right edge of a canvas 10 wide.
        QCOMPARE(c.pixel(-1, 0), -1);
        QCOMPARE(c.pixel(10, 0), -1);
    }

    void clearRestoresBackgroundPictureSnapshot()
    {
        Canvas c(20, 20, 0x404040);
        c.setPixel(1, 1, 0x0000FF);
        // The red pixel is set before the snapshot and the green one after it, so the first
        // clear() must bring back red and drop green. Once the picture is removed, clear() falls
        // back to the plain background and red goes too.
        c.snapshotToBackgroundPicture();
        c.setPixel(2, 2, 0x00FF00);
        c.clear();
        QCOMPARE(c.pixel(1, 1), 0x0000FF);
        QCOMPARE(c.pixel(2, 2), 0x404040);
        c.clearBackgroundPicture();
        c.clear();
        QCOMPARE(c.pixel(1, 1), 0x404040);
    }

    // On a screen of twice the pixels every drawing call leaves the kept
    // image exactly as at scale 1, and draws into the screen image what the
    // painter draws at the device's pixels: finer lines, rounder dots.
    void drawingAtDeviceScaleTwo_data()
    {
        // Each row holds the same drawing twice: as Canvas calls with BGR colours, and as the
        // painter calls that the screen image has to match.
        QTest::addColumn<CanvasDrawing>("draw");
        QTest::addColumn<PainterDrawing>("reference");
        QTest::newRow("lines") << CanvasDrawing(drawLines) << PainterDrawing(paintLines);
        QTest::newRow("stamped dots, also over the edges") << CanvasDrawing([](Canvas& c) {
            // Radius 1 with this pen gives the disc of radius 3.5 that paintDot() draws. Three of
            // the four centres lie on an edge, so part of the stamp has to be cut off.
            c.setPenWidth(5);
            c.circle(20, 20, 1.0, 0x0000FF);
            c.circles({{0, 0, 0x00FF00}, {39, 5, 0xFF0000}, {7, 39, 0x00FFFF}}, 1.0);
        }) << PainterDrawing([](QPainter& p) {
            paintDot(p, QPointF(20, 20), Qt::red);
            paintDot(p, QPointF(0, 0), Qt::green);
            paintDot(p, QPointF(39, 5), Qt::blue);
            paintDot(p, QPointF(7, 39), Qt::yellow);
        });
        QTest::newRow("a ring") << CanvasDrawing([](Canvas& c) { c.circle(QPointF(20, 20), 12.5, 0xFFFFFF); })
                                << PainterDrawing([](QPainter& p) {
                                       p.setPen(Qt::white);
                                       p.drawEllipse(QPointF(20, 20), 12.5, 12.5);
                                   });
        QTest::newRow("pixels, one a block of four") << CanvasDrawing([](Canvas& c) {
            c.setPixel(5, 6, 0x0000FF);
            // The points (40, 3) and (-1, 3) lie just outside a canvas 40 wide and must be
            // ignored, which is why the reference fills three blocks and not five.
            c.setPixels({{0, 0, 0x00FF00}, {39, 39, 0xFF0000}, {40, 3, 0xFFFFFF}, {-1, 3, 0xFFFFFF}});
        }) << PainterDrawing([](QPainter& p) {
            p.fillRect(QRect(5, 6, 1, 1), Qt::red);
            p.fillRect(QRect(0, 0, 1, 1), Qt::green);
            p.fillRect(QRect(39, 39, 1, 1), Qt::blue);
        });
        QTest::newRow("a picture stretched") << CanvasDrawing([](Canvas& c) {
            // 7 x 5 pixels go into 30 x 17, no whole multiple either way. A picture stretched at
            // scale 1 and then doubled would differ from one stretched straight to 60 x 34 device
            // pixels.
            c.paintStretched(patternPicture(QSize(7, 5)), QRect(3, 4, 30, 17));
        }) << PainterDrawing([](QPainter& p) {
            p.drawImage(QRect(3, 4, 30, 17), patternPicture(QSize(7, 5)));
        });
        // The layer is recorded with the same arguments for both canvases, so the one at scale 1
        // replays it too and must end up with the same kept image.
        QTest::newRow("a recorded layer replayed")
            << CanvasDrawing([](Canvas& c) { c.replay(Canvas::record(40, 40, 2, drawLines)); })
            << PainterDrawing(paintLines);
        QTest::newRow("a clear back to the snapshot") << CanvasDrawing([](Canvas& c) {
            drawLines(c);
            c.snapshotToBackgroundPicture();
            // Drawn after the snapshot, so clear() has to remove the ring from the kept image and
            // from the screen image while the lines stay in both.
            c.circle(QPointF(20, 20), 12.5, 0xFFFFFF);
            c.clear();
        }) << PainterDrawing(paintLines);
        QTest::newRow("a copy restored") << CanvasDrawing([](Canvas& c) {
            drawLines(c);
            const CanvasCopy kept = c.copy();
            // The clear and the white pixel change the canvas after the copy was taken; neither
            // may show once it is restored.
            c.clear();
            c.setPixel(1, 1, 0xFFFFFF);
            c.restore(kept);
        }) << PainterDrawing(paintLines);
        // More drawings than the kept image waits for, read in between.
        QTest::newRow("many drawings, read in between") << CanvasDrawing([](Canvas& c) {
            for (int i = 0; i < 150; ++i) {
                // No position repeats, and the last one, for i = 149, is (29, 37), still inside
                // the canvas.
                c.setPixel(i % 40, i / 4, 0x00FFFF);
                if (i == 70)
                    QCOMPARE(c.pixel(30, 17), std::int32_t(0x00FFFF));
            }
        }) << PainterDrawing([](QPainter& p) {
            for (int i = 0; i < 150; ++i)
                p.fillRect(QRect(i % 40, i / 4, 1, 1), Qt::yellow);
        });
    }
    void drawingAtDeviceScaleTwo()
    {
        QFETCH(CanvasDrawing, draw);
        QFETCH(PainterDrawing, reference);
        Canvas plain(40, 40, 0x404040);
        Canvas fine(40, 40, 0x404040);
        // Set before anything is drawn: a later change would merely enlarge the existing pixels,
        // as deviceScaleChangeEnlargesWhatIsShown() checks.
        fine.setDeviceScale(2);
        draw(plain);
        draw(fine);
        // This compares the two canvases with each other; the painter's reference is held against
        // the screen image further down.
        QCOMPARE(fine.image(), plain.image());
        QCOMPARE(fine.pixel(5, 6), plain.pixel(5, 6));

        // The painter works in design pixels on an image of ratio 2.
        QImage screen(80, 80, QImage::Format_RGB32);
        // With this ratio the painter's 40 x 40 logical pixels cover the 80 x 80 real ones, so the
        // reference drawings use the same coordinates as the canvas.
        screen.setDevicePixelRatio(2);
        screen.fill(QColor(0x40, 0x40, 0x40));
        {
            // The block ends the painter before the image is compared.
            QPainter p(&screen);
            reference(p);
        }
        // Checked separately, because comparing two images looks at size, format and pixels but
        // not at the ratio.
        QCOMPARE(fine.screenImage().devicePixelRatio(), 2.0);
        QCOMPARE(fine.screenImage(), screen);
    }

    // A canvas that meets a finer screen shows what it holds enlarged, each
    // design pixel a block, until it is drawn again.
    void deviceScaleChangeEnlargesWhatIsShown()
    {
        Canvas c(40, 40, 0x404040);
        drawLines(c);
        c.setDeviceScale(3);
        QCOMPARE(c.screenImage().size(), QSize(120, 120));
        // Whole-number division maps each 3 x 3 block to one design pixel: columns 0 to 2 to
        // column 0, and 117 to 119 to column 39.
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                QCOMPARE(c.screenImage().pixel(x, y), c.image().pixel(x / 3, y / 3));
        c.setDeviceScale(1);
        // The addresses are compared, not the contents: at scale 1 the screen image is the kept
        // image itself and no second one is held.
        QCOMPARE(&c.screenImage(), &c.image());
    }

    // The stamped small circle must leave exactly the pixels of the plain
    // painter's circle: the outline for a thin pen, and for a pen that covers
    // the centre (the editor's dot) the solid disc that pen covers.
    void stampedCircleMatchesPainter_data()
    {
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("solid");
        // The pen covers the centre when half its width is at least the radius: 2.5 against 1 here
        // and 2 against 2 in the next row. In the last two rows 0.5 against 3 and 1.5 against 2
        // leave a hole.
        QTest::newRow("dot") << 5 << 1.0 << true;
        QTest::newRow("pen just as wide as the circle") << 4 << 2.0 << true;
        QTest::newRow("thin") << 1 << 3.0 << false;
        QTest::newRow("wide") << 3 << 2.0 << false;
    }
    void stampedCircleMatchesPainter()
    {
        QFETCH(int, penWidth);
        QFETCH(double, radius);
        QFETCH(bool, solid);
        Canvas fast(40, 40, 0);
        fast.setPenWidth(penWidth);
        QImage reference(40, 40, QImage::Format_RGB32);
        reference.fill(Qt::black);
        const QColor yellow(255, 255, 0);
        // One centre well inside, one in a corner and two on edges, so whole stamps and clipped
        // ones are both compared.
        const QPoint centres[] = {{20, 20}, {0, 0}, {39, 5}, {7, 39}};
        for (const QPoint& p : centres) {
            // 0x00FFFF in BGR order is the yellow of the reference.
            fast.circle(p.x(), p.y(), radius, 0x00FFFF);
            QPainter painter(&reference);
            if (solid) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(yellow);
                // The solid disc reaches to the outer edge of the stroke: 1 + 5 / 2 = 3.5 for the
                // dot, 2 + 4 / 2 = 4 for the second row.
                const double outer = radius + penWidth / 2.0;
                painter.drawEllipse(QPointF(p), outer, outer);
            } else {
                QPen pen(yellow);
                pen.setWidth(penWidth);
                painter.setPen(pen);
                painter.drawEllipse(QPointF(p), radius, radius);
            }
        }
        QCOMPARE(fast.image(), reference);
    }

    // The editor's dot: radius 1 with a 5-pixel pen is a solid 6 x 6 disc
    // without its corners, the cell's position just right of and below its
    // middle; the painter's own drawing of it is the same from either path.
    void dotIsSolid()
    {
        Canvas stamped(12, 12, 0);
        Canvas painted(12, 12, 0);
        stamped.setPenWidth(5);
        painted.setPenWidth(5);
        // Whole-number coordinates here and a QPointF below pick different overloads of circle(),
        // and both must leave the same pixels.
        stamped.circle(6, 6, 1.0, 0xFFFFFF);
        painted.circle(QPointF(6, 6), 1.0, 0xFFFFFF);
        QCOMPARE(stamped.image(), painted.image());
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                const bool inSquare = x >= 3 && x <= 8 && y >= 3 && y <= 8;
                const bool corner = (x == 3 || x == 8) && (y == 3 || y == 8);
                // Comparing both ways round also checks the dark pixels: 36 - 4 = 32 of the 144
                // are lit and the other 112 are not.
                QCOMPARE(stamped.pixel(x, y) == 0xFFFFFF, inSquare && !corner);
            }
        }
    }

    // Opening takes a regular file, also through a link, and refuses anything
    // else at once: nothing a user picks can make the window wait.
    void openingTakesOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("number");  // 0: it opens and reads the content
        QTest::newRow("regular file") << "file" << 0;
#ifndef _WIN32
        QTest::newRow("link to a file") << "link to file" << 0;
#endif
        QTest::newRow("read-only file") << "read-only file" << 0;
        QTest::newRow("missing") << "missing" << ENOENT;
        QTest::newRow("folder") << "folder" << EISDIR;
        QTest::newRow("device") << "/dev/zero" << notARegularFileError();
#ifdef _WIN32
        QTest::newRow("held by another program") << "held file" << EACCES;
#else
        // A plain blocking open of a FIFO for reading waits until some process opens it for
        // writing, so without the refusal this row would hang instead of failing.
        QTest::newRow("FIFO without a writer") << "fifo" << notARegularFileError();
        QTest::newRow("link to a FIFO") << "link to fifo" << notARegularFileError();
#endif
    }
    void openingTakesOnlyRegularFiles()
    {
        QFETCH(QString, kind);
        QFETCH(int, number);
        QTemporaryDir dir;
        const QString path = makeEntry(dir.path(), "entry", kind);
        QVERIFY(!path.isEmpty());
        // Kept in a variable until the test ends, so that whatever it holds lasts beyond the
        // opening of the file.
        const auto readOnly = lockFor(kind, path);
        QVERIFY(isLocked(readOnly));
        RawFile file;
        const auto failure = file.openForReading(path);
        if (number != 0) {
            QVERIFY(failure);
            // The number is compared as well as the text, and the file must be left closed after a
            // refusal.
            QCOMPARE(failure->number, number);
            QCOMPARE(failure->text(), errnoText(number));
            QVERIFY(!file.isOpen());
            return;
        }
        // The message is built from the failure, which is empty when the opening succeeds, so it
        // is asked for its text only if there is one.
        QVERIFY2(!failure, qPrintable(failure ? failure->text() : QString()));
        char first[3];
        std::int64_t got = 0;
        QVERIFY(!file.read(first, 3, got));
        // The buffer has no terminating zero, so the length comes from got. The three bytes read
        // here are missing from what the QFile returns below: "con", then "tent".
        QCOMPARE(QByteArray(first, static_cast<int>(got)), QByteArray("con"));
        // Qt's readers take over the open file and go on where it stands.
        QFile handedOver;
        QVERIFY(file.handOver(handedOver));
        QVERIFY(!file.isOpen());
        QCOMPARE(handedOver.readAll(), QByteArray("tent"));
    }

    void saveWritesTheBytesAndKeepsOrDropsTheTail_data()
    {
        // A null array means that no file is created beforehand, which is different from an empty
        // file; isNull() tells them apart.
        QTest::addColumn<QByteArray>("before");  // null: no file
        QTest::addColumn<bool>("keepTail");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("new file") << QByteArray() << true << QByteArray("new");
        QTest::newRow("shorter file grows") << QByteArray("ab") << true << QByteArray("new");
        // Three bytes are written over the first three of eight, and "defgh" stays behind them.
        QTest::newRow("longer file keeps its tail")
            << QByteArray("abcdefgh") << true << QByteArray("newdefgh");
        QTest::newRow("longer file replaced") << QByteArray("abcdefgh") << false << QByteArray("new");
        // 199997 old bytes have to follow the three new ones, enough to need more than one step if
        // they are copied piece by piece.
        QTest::newRow("tail longer than one chunk")
            << QByteArray(200000, 'x') << true << QByteArray("new") + QByteArray(200000 - 3, 'x');
    }
    void saveWritesTheBytesAndKeepsOrDropsTheTail()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, keepTail);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath("f.bin");
        if (!before.isNull())
            QVERIFY(writeBytes(path, before));
        // saveFile() returns a failure or nothing, so the negation means that the save succeeded.
        QVERIFY(!saveFile(path, "new", keepTail ? FileTail::Keep : FileTail::Drop));
        QCOMPARE(fileBytes(path), after);
        // Hidden entries are listed too, so a temporary file left beside the saved one would be
        // noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"f.bin"});
    }

#ifndef _WIN32
    void saveKeepsPermissionsAndFollowsLinks()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("target.bin");
        const QString link = dir.filePath("link.bin");
        QVERIFY(writeBytes(target, "old content"));
        // Differs from the 0644 that a new file commonly gets, so a file recreated with default
        // permissions would show.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        QVERIFY(QFile::link(target, link));
        QVERIFY(!saveFile(link, "NEW", FileTail::Keep));
        // The link must still be a link: a save that replaced the name it was given would leave a
        // regular file here and the old content in the target.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        QCOMPARE(fileBytes(target), QByteArray("NEW content"));
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(target).constData(), &status) == 0);
        // The mask removes the file type bits and keeps the permissions along with the set-ID and
        // sticky bits.
        QCOMPARE(status.st_mode & 07777, mode_t(0640));
    }
#endif

    // A save that cannot complete leaves what was there exactly as it was and
    // no temporary beside it.
    void failedSaveLeavesWhatWasThere_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("full");  // -1, or how the file system is full
        QTest::newRow("folder") << "folder" << EISDIR << -1;
        QTest::newRow("read-only file") << "read-only file" << EACCES << -1;
        QTest::newRow("missing folder") << "in missing folder" << ENOENT << -1;
#ifdef _WIN32
        QTest::newRow("held by another program") << "held file" << EACCES << -1;
#else
        QTest::newRow("FIFO") << "fifo" << notARegularFileError() << -1;
        QTest::newRow("link to a FIFO") << "link to fifo" << notARegularFileError() << -1;
        QTest::newRow("unwritable folder") << "file in read-only folder" << EACCES << -1;
        QTest::newRow("full file system") << "file" << ENOSPC << int(FullBy::Tmpfs);
        QTest::newRow("file size limit") << "file" << EFBIG << int(FullBy::FileSizeLimit);
#endif
    }
    void failedSaveLeavesWhatWasThere()
    {
        QFETCH(QString, kind);
        QFETCH(int, number);
        QFETCH(int, full);
        QTemporaryDir dir;
        QString path;
        // Captures by reference because path is filled in later, in one of two places. The result
        // is text so that the full-folder helper can hand it back as its report; a save that went
        // through would give "0 changed", not for example "21 unchanged".
        const auto attempt = [&] {
            const QByteArray before = folderSnapshot(dir.path());
            const auto failure = saveFile(path, QByteArray(10000, 'N'), FileTail::Keep);
            return QByteArray::number(failure ? failure->number : 0) +
                   (folderSnapshot(dir.path()) == before ? " unchanged" : " changed");
        };
        const QByteArray expected = QByteArray::number(number) + " unchanged";
#ifdef _WIN32
        Q_UNUSED(full);
#else
        if (full >= 0) {
            // The entry is made by the first lambda and the save is tried by the second, so the
            // file is already there when the attempt starts.
            const FullFolderResult result = inFullFolder(
                FullBy(full), dir.path(), [&] { path = makeEntry(dir.path(), "entry", kind); }, attempt);
            if (!result.available)
                QSKIP("this test may not mount a file system");
            QCOMPARE(result.report, expected);
            // The entry exists already and the attempt has been made, so the ordinary path below
            // must not run as well.
            return;
        }
#endif
        path = makeEntry(dir.path(), "entry", kind);
        QVERIFY(!path.isEmpty());
        const auto readOnly = lockFor(kind, path);
        QVERIFY(isLocked(readOnly));
        QCOMPARE(attempt(), expected);
    }

    // Names in any script open and save, wherever a user's files are named in
    // another script than the system's own code page.
    void namesInAnyScriptOpenAndSave()
    {
        QTemporaryDir dir;
        // Japanese and Greek in one name, which no common single-byte code page covers together.
        // The escapes keep the name independent of the encoding of this source file.
        const QString path = dir.filePath(QStringLiteral("Bild \u65E5\u672C \u03A9.pov"));
        QVERIFY(canSave(path));
        QVERIFY(!saveFile(path, "new", FileTail::Keep));
        QCOMPARE(fileBytes(path), QByteArray("new"));
        RawFile file;
        QVERIFY(!file.openForReading(path));
        // Asked again while the file exists and is still open for reading, unlike the first time,
        // when there was no such file.
        QVERIFY(canSave(path));
    }

    void sameFileThroughLinks()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("a.bin");
        QVERIFY(writeBytes(file, "a"));
        QVERIFY(writeBytes(dir.filePath("b.bin"), "b"));
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        QVERIFY(isSameFile(file, file));
        // The folder sub has to exist for this path to resolve.
        QVERIFY(isSameFile(file, dir.filePath("sub/../a.bin")));
        QVERIFY(!isSameFile(file, dir.filePath("b.bin")));
#ifdef _WIN32
        // Windows compares names without regard to case.
        QVERIFY(isSameFile(file, dir.filePath("A.BIN")));
#else
        QVERIFY(QFile::link(file, dir.filePath("soft.bin")));
        // QFile::link() makes symbolic links on this platform, so the hard link needs the system
        // call. Its path leads nowhere near the other name; the two share just the file's
        // identity.
        QVERIFY(::link(QFile::encodeName(file).constData(),
                       QFile::encodeName(dir.filePath("hard.bin")).constData()) == 0);
        // The target does not exist, so there is no identity to compare. The two names count as
        // the same because writing through the link would create future.txt.
        QVERIFY(QFile::link(dir.filePath("future.txt"), dir.filePath("dangling.txt")));
        QVERIFY(isSameFile(file, dir.filePath("soft.bin")));
        QVERIFY(isSameFile(file, dir.filePath("hard.bin")));
        QVERIFY(isSameFile(dir.filePath("dangling.txt"), dir.filePath("future.txt")));
#endif
        // Names that do not exist yet: the same once they would be created.
        QVERIFY(isSameFile(dir.filePath("new.txt"), dir.filePath("sub/../new.txt")));
        QVERIFY(!isSameFile(dir.filePath("new.txt"), dir.filePath("sub/new.txt")));
        QVERIFY(!isSameFile(dir.filePath("new.txt"), file));
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const bool relative = isSameFile(QStringLiteral("new.txt"), dir.filePath("new.txt"));
        // The folder is set back before the result is checked: a failing QVERIFY returns at once
        // and would leave later tests in a folder that is about to be deleted.
        QDir::setCurrent(previous);
        QVERIFY(relative);
    }

    void canSaveWhereAFileCanBeReplaced_data()
    {
        // The kinds refused here also occur in failedSaveLeavesWhatWasThere(), apart from the new
        // file in a read-only folder, so canSave() and saveFile() are held to the same answer.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("possible");
        QTest::newRow("writable file") << "file" << true;
        QTest::newRow("new file") << "missing" << true;
        // Write access to the folder is not enough: a file that is itself read-only counts as one
        // that may not be replaced.
        QTest::newRow("read-only file") << "read-only file" << false;
        QTest::newRow("missing folder") << "in missing folder" << false;
        QTest::newRow("folder") << "folder" << false;
#ifndef _WIN32
        QTest::newRow("file in a read-only folder") << "file in read-only folder" << false;
        QTest::newRow("new file in a read-only folder") << "missing in read-only folder" << false;
        QTest::newRow("FIFO") << "fifo" << false;
#endif
    }
    void canSaveWhereAFileCanBeReplaced()
    {
        QFETCH(QString, kind);
        QFETCH(bool, possible);
        QTemporaryDir dir;
        const QString path = makeEntry(dir.path(), "entry", kind);
        QVERIFY(!path.isEmpty());
        const auto readOnly = lockFor(kind, path);
        QVERIFY(isLocked(readOnly));
        QCOMPARE(canSave(path), possible);
    }
};

WHIRLAN_TEST_MAIN(PlatformTest)
#include "tst_platform.moc"
