// SPDX-License-Identifier: GPL-3.0-or-later
// Times the editor's full redraw (RedrawGrid then RedrawPoints) on the
// 795 x 722 canvas with all 8192 cells lit, against the memory's limit (one
// copy of a whole canvas image) and against drawing every dot as its own
// painter ellipse; and the same at a device pixel ratio of 2 against one
// copy of the screen image.
#include "bench/benchscene.h"
#include "bench/benchtiming.h"
#include "editor/core/model.h"
#include "editor/core/redraw.h"
#include "platform/core/canvas.h"
#include "tests/support/naivedrawing.h"

#include <QGuiApplication>

#include <cstring>

using namespace whirlan;
using namespace whirlan::editor;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 200;

    whirlan::platform::Canvas canvas(795, 722, 0x404040);
    whirlan::platform::Canvas preview(133, 133, 0x000000);
    Picture picture;
    picture.Palette = makePalette();
    for (int cell = kFirstCell; cell <= kLastCell; ++cell)
        picture.PointColor[cell] = std::uint8_t(1 + cell % 7);
    DotPositions positions;
    MakePoints(1, QSize(795, 722), QSize(133, 133), positions);
    PhotoLayer background;
    GridImage grid;

    // The floor: one canvas image copied from one buffer into another.
    const QImage source = canvas.image().copy();
    QImage target(source.size(), source.format());
    const double floor = medianMilliseconds(runs, [&] {
        std::memcpy(target.bits(), source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
        volatile uchar sink = target.constBits()[source.sizeInBytes() / 2];
        (void)sink;
    });

    const double fast = medianMilliseconds(runs, [&] {
        RedrawGrid(canvas, preview, 1, background, grid);
        RedrawPoints(canvas, &preview, picture, positions);
        (void)canvas.image();
    });
    const double gridOnly = medianMilliseconds(runs, [&] {
        RedrawGrid(canvas, preview, 1, background, grid);
        (void)canvas.image();
    });
    const double dotsOnly = medianMilliseconds(runs, [&] {
        RedrawPoints(canvas, &preview, picture, positions);
        (void)canvas.image();
    });
    // The same over a shown photograph, stretched by the start placement.
    PhotoLayer photo = shownPhotograph();
    const double overPhoto = medianMilliseconds(runs, [&] {
        RedrawGrid(canvas, preview, 1, photo, grid);
        RedrawPoints(canvas, &preview, picture, positions);
        (void)canvas.image();
    });
    // Moving the photograph (a "Size" scroll bar) draws everything anew.
    int step = 0;
    const double photoMoved = medianMilliseconds(runs, [&] {
        photo.placement.moveLeft(++step % 2 == 0 ? 60 : 70);
        RedrawGrid(canvas, preview, 1, photo, grid);
        RedrawPoints(canvas, &preview, picture, positions);
        (void)canvas.image();
    });
    canvas.clearBackgroundPicture();

    // On a screen of twice the pixels: the same figures also drawn at device
    // pixels, for the window to show.
    whirlan::platform::Canvas canvas2x(795, 722, 0x404040);
    whirlan::platform::Canvas preview2x(133, 133, 0x000000);
    canvas2x.setDeviceScale(2);
    preview2x.setDeviceScale(2);
    GridImage grid2x;
    const double atRatio2 = medianMilliseconds(runs, [&] {
        RedrawGrid(canvas2x, preview2x, 1, background, grid2x);
        RedrawPoints(canvas2x, &preview2x, picture, positions);
        (void)canvas2x.screenImage();
    });
    // Its floor: one copy of the screen image, four times the pixels.
    const QImage screenSource = canvas2x.screenImage().copy();
    QImage screenTarget(screenSource.size(), screenSource.format());
    const double floor2x = medianMilliseconds(runs, [&] {
        std::memcpy(screenTarget.bits(), screenSource.constBits(),
                    static_cast<std::size_t>(screenSource.sizeInBytes()));
        volatile uchar sink = screenTarget.constBits()[screenSource.sizeInBytes() / 2];
        (void)sink;
    });

    // The grid at start-up: drawn straight onto the canvas for the first
    // frame, and recorded once for the redraws that draw everything.
    whirlan::platform::Canvas direct(795, 722, 0x404040);
    const int fewRuns = std::max(runs / 10, 5);
    const double gridDrawn = medianMilliseconds(fewRuns, [&] {
        drawGridLines(direct, 1, 0x000000);
        (void)direct.image();
    });
    const double gridRecorded = medianMilliseconds(fewRuns, [&] {
        (void)whirlan::platform::Canvas::record(
            795, 722, 1, [](whirlan::platform::Canvas& scratch) { drawGridLines(scratch, 1, 0x000000); });
    });

    QImage naiveImage;
    const double naive = medianMilliseconds(runs, [&] {
        canvas.clear();
        preview.clear();
        drawGridLines(canvas, 1, 0x000000);
        naiveImage = canvas.image();
        drawDotsNaively(naiveImage, picture, positions);
    });

    std::printf("full redraw, 8192 lit cells, 795x722 canvas (median of %d runs)\n", runs);
    std::printf("  floor: memory copy of one canvas image:     %8.3f ms\n", floor);
    std::printf("  editor redraw:                               %8.3f ms   %.1fx the floor\n", fast,
                fast / floor);
    std::printf("    of which RedrawGrid alone:                 %8.3f ms\n", gridOnly);
    std::printf("    of which RedrawPoints alone:               %8.3f ms\n", dotsOnly);
    std::printf("  editor redraw over a shown 1024x768 photo:   %8.3f ms\n", overPhoto);
    std::printf("    the same while the photo moves:            %8.3f ms\n", photoMoved);
    std::printf("  grid lines drawn for the first frame:        %8.3f ms\n", gridDrawn);
    std::printf("  grid lines recorded as a layer (once):       %8.3f ms\n", gridRecorded);
    std::printf("  naive (grid + painter dots):                 %8.3f ms   speed-up %.1fx\n", naive,
                naive / fast);
    std::printf("  at device pixel ratio 2 (1590x1444 device pixels):\n");
    std::printf("  floor: memory copy of the screen image:      %8.3f ms\n", floor2x);
    std::printf(
        "  editor redraw at ratio 2:                    %8.3f ms   %.1fx the floor, %.1fx the redraw at "
        "ratio 1\n",
        atRatio2, atRatio2 / floor2x, atRatio2 / fast);
    std::printf("  target: the editor redraw at most 3x its floor at ratio 1 and at ratio 2\n");
    return 0;
}
