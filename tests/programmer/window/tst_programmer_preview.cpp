// SPDX-License-Identifier: GPL-3.0-or-later
// The "Preview" window as "Load File" draws it, read from the window's kept image.

#include "platform/core/canvas.h"
#include "platform/core/colour.h"
#include "programmer/window/previewwindow.h"
#include "tests/support/filebytes.h"
#include "tests/support/loaderwindowfixture.h"
#include "tests/support/testmain.h"

#include <QCheckBox>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QTemporaryDir>

#include <map>

namespace {

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;

// Every pixel that differs from the window's background, with its colour.
std::map<std::pair<int, int>, std::uint32_t> drawnPixels(const whirlan::platform::Canvas& canvas)
{
    std::map<std::pair<int, int>, std::uint32_t> drawn;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (static_cast<std::uint32_t>(canvas.pixel(x, y)) != canvas.backgroundColour())
                drawn[{x, y}] = static_cast<std::uint32_t>(canvas.pixel(x, y));
    return drawn;
}

// A dot 2 pixels wide whose top left pixel is the LED's position.
std::map<std::pair<int, int>, std::uint32_t> dotAt(int x, int y, std::uint32_t colour)
{
    return {{{x, y}, colour}, {{x + 1, y}, colour}, {{x, y + 1}, colour}, {{x + 1, y + 1}, colour}};
}

QByteArray darkImageWith(int offset, char byte)
{
    QByteArray image(3072, '\xFF');
    image[offset] = byte;
    return image;
}

class PreviewFixture : public LoaderWindowFixture {
public:
    void show(const QByteArray& image, const QString& name = "image.bin")
    {
        QVERIFY(writeBytes(dir.filePath(name), image));
        loadFile(dir.filePath(name));
    }
    whirlan::platform::Canvas& canvas() { return window.previewWindow().canvas(); }

    QTemporaryDir dir;
};

}  // namespace

class ProgrammerPreviewTest : public QObject {
    Q_OBJECT
private slots:
    void previewWindowDesign()
    {
        PreviewFixture f;
        f.show(QByteArray(3072, '\xFF'));
        whirlan::programmer::PreviewWindow& previewWindow = f.window.previewWindow();
        QVERIFY(previewWindow.isVisible());
        QCOMPARE(previewWindow.objectName(), QString("Form2"));
        QCOMPARE(previewWindow.windowTitle(), QString("Preview"));
        QCOMPARE(previewWindow.size(), QSize(474, 420));
        QCOMPARE(previewWindow.pos(), QPoint(481, 104));
        QVERIFY(!previewWindow.isModal());
        QCOMPARE(f.canvas().width(), 474);
        QCOMPARE(f.canvas().height(), 420);
        QCOMPARE(f.canvas().backgroundColour(),
                 whirlan::platform::bgrFromRgb(previewWindow.palette().color(QPalette::Window).rgb()));
    }

    void singleDots_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<uint>("colour");
        // Bit 7 of the first byte: column 1, row 1, the outer end of the ray to the right.
        QTest::newRow("first byte 0x7F") << darkImageWith(0, '\x7F') << QPoint(398, 200) << uint(kRed);
        // Bit 0 of byte 12: column 2, row 8, radius 184, just below the centre line.
        QTest::newRow("byte 12 0xFE") << darkImageWith(12, '\xFE') << QPoint(384, 205) << uint(kBlue);
        // Byte 11 bit 0: column 1, row 96, the innermost green LED at radius 8.
        QTest::newRow("byte 11 0xFE") << darkImageWith(11, '\xFE') << QPoint(208, 200) << uint(kGreen);
        // Column 65 stands straight below the centre.
        QTest::newRow("column 65 row 1") << darkImageWith(64 * 12, '\x7F') << QPoint(200, 398) << uint(kRed);
    }
    void singleDots()
    {
        QFETCH(QByteArray, image);
        QFETCH(QPoint, at);
        QFETCH(uint, colour);
        PreviewFixture f;
        f.show(image);
        QVERIFY(f.dialogs.messages.empty());
        QCOMPARE(drawnPixels(f.canvas()), dotAt(at.x(), at.y(), colour));
    }

    void darkImageDrawsNothing()
    {
        PreviewFixture f;
        f.show(QByteArray(3072, '\xFF'));
        QVERIFY(drawnPixels(f.canvas()).empty());
    }

    // All LEDs on: closed rings, red, blue, green from radius 198 in to 8.
    void fullImageDrawsEveryDot()
    {
        PreviewFixture f;
        f.show(QByteArray(3072, '\0'));
        const auto& spots = f.window.ledSpots();
        const auto drawn = drawnPixels(f.canvas());
        for (int column = 1; column <= 256; ++column) {
            for (int row = 1; row <= 96; ++row) {
                const auto& spot = spots.at(column, row);
                QCOMPARE(int(spot.Lit), 1);
                QVERIFY(spot.X >= 2 && spot.X <= 398 && spot.Y >= 2 && spot.Y <= 398);
                QVERIFY(drawn.count({spot.X, spot.Y}) == 1);
            }
        }
        const std::array<std::uint32_t, 3> colours{kRed, kBlue, kGreen};
        for (int row = 1; row <= 96; ++row) {
            const int r = 200 - 2 * row;
            const auto& below = spots.at(65, row);
            QCOMPARE(int(below.X), 200);
            QCOMPARE(int(below.Y), 200 + r);
            QCOMPARE(drawn.at({200 + r, 200}), colours[(row - 1) % 3]);
            QCOMPARE(drawn.at({200, 200 + r}), colours[(row - 1) % 3]);
        }
    }

    void secondFileReplacesTheFirst()
    {
        PreviewFixture f;
        f.show(QByteArray(3072, '\0'), "full.bin");
        f.show(darkImageWith(0, '\x7F'), "one.bin");
        QCOMPARE(drawnPixels(f.canvas()), dotAt(398, 200, kRed));
    }

    // The bytes a short file lacks are dark, as in the run.
    void shortFileIsDarkBeyondItsEnd()
    {
        PreviewFixture f;
        f.show(QByteArray(12, '\0'));
        const auto drawn = drawnPixels(f.canvas());
        QCOMPARE(drawn.size(), std::size_t(96 * 4));
        for (int row = 1; row <= 96; ++row)
            QCOMPARE(int(f.window.ledSpots().at(2, row).Lit), 0);
        QCOMPARE(drawn.at({398, 200}), kRed);
        QCOMPARE(drawn.at({208, 200}), kGreen);
    }

    // A missing file is a failure; the window keeps what it showed.
    // "As Seen" shows the image as a viewer sees the display, over the
    // drawing, which stays as the design draws it; it follows each new file.
    void asSeenShowsTheDisplayView()
    {
        PreviewFixture f;
        f.show(QByteArray(3072, '\x00'));
        const auto drawn = drawnPixels(f.canvas());
        auto* asSeen = f.window.previewWindow().findChild<QCheckBox*>("chkAsSeen");
        auto* picture = f.window.previewWindow().findChild<QLabel*>("asSeenPicture");
        QVERIFY(asSeen && picture);
        QCOMPARE(asSeen->text(), QString("As Seen"));
        QVERIFY(!picture->isVisible());
        asSeen->click();
        QVERIFY(picture->isVisible());
        // Every LED lit: a white disc with the dark centre, on black.
        const QImage all = picture->pixmap().toImage();
        const QPoint centre = QPoint(200, 200) - picture->pos();
        QCOMPARE(all.pixel(centre + QPoint(96, 0)), qRgb(255, 255, 255));
        QCOMPARE(all.pixel(centre + QPoint(0, -96)), qRgb(255, 255, 255));
        QVERIFY(qRed(all.pixel(centre)) < 128);
        QCOMPARE(all.pixel(0, 0), qRgb(0, 0, 0));
        // Only the red LED of the outermost ring at column 1: a red spot to the right.
        f.show(darkImageWith(0, '\x7F'), "red.bin");
        const QImage red = picture->pixmap().toImage();
        QCOMPARE(red.pixel(centre + QPoint(96, 0)), qRgb(0, 0, 0));
        const QRgb spot = red.pixel(centre + QPoint(174, 1));
        QVERIFY(qRed(spot) > 0 && qGreen(spot) == 0 && qBlue(spot) == 0);
        asSeen->click();
        QVERIFY(!picture->isVisible());
        f.show(QByteArray(3072, '\x00'));
        QCOMPARE(drawnPixels(f.canvas()), drawn);
    }

    void missingFileKeepsThePicture()
    {
        PreviewFixture f;
        f.show(darkImageWith(0, '\x7F'));
        f.loadFile(f.dir.filePath("missing.bin"));
        QCOMPARE(f.dialogs.messageTexts(), QStringList{"2No such file or directory"});
        QCOMPARE(drawnPixels(f.canvas()), dotAt(398, 200, kRed));
        QCOMPARE(f.window.memoryFileName(), f.dir.filePath("missing.bin"));
    }
};

WHIRLAN_TEST_MAIN(ProgrammerPreviewTest)
#include "tst_programmer_preview.moc"
