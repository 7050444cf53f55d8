// Times the editor's full redraw (RedrawGrid then RedrawPoints) on the
// 795 x 722 canvas with all 8192 cells lit, side by side with drawing every
// dot as its own painter ellipse.
#include "bench/benchtiming.h"
#include "platform/canvas.h"
#include "editor/grid.h"
#include "editor/model.h"
#include "tests/support/naivedrawing.h"

#include <QGuiApplication>

using namespace whirlan;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 200;

    platform::Canvas canvas(795, 722, 0x404040);
    platform::Canvas preview(133, 133, 0x000000);
    Picture picture;
    picture.Palette = makePalette();
    for (int cell = kFirstCell; cell <= kLastCell; ++cell)
        picture.PointColor[cell] = std::uint8_t(1 + cell % 7);
    DotPositions positions;
    MakePoints(1, QSize(795, 722), QSize(133, 133), positions);
    BackgroundLayer background;
    GridImage grid;

    const double fast = medianMilliseconds(runs, [&] {
        RedrawGrid(canvas, preview, 1, background, grid);
        RedrawPoints(canvas, &preview, picture, positions);
        (void)canvas.image();
    });
    QImage naiveImage;
    const double naive = medianMilliseconds(runs, [&] {
        canvas.clear();
        preview.clear();
        drawGridLines(canvas, 1, 0x000000);
        naiveImage = canvas.image();
        drawDotsNaively(naiveImage, picture, positions);
    });
    const double gridOnly = medianMilliseconds(runs, [&] {
        RedrawGrid(canvas, preview, 1, background, grid);
        (void)canvas.image();
    });

    std::printf("full redraw, 8192 lit cells, 795x722 canvas (median of %d runs)\n", runs);
    std::printf("  editor redraw:               %8.3f ms\n", fast);
    std::printf("  naive (grid + painter dots): %8.3f ms\n", naive);
    std::printf("  of which RedrawGrid alone:    %8.3f ms\n", gridOnly);
    std::printf("  speed-up: %.1fx   (target: editor <= 3 ms and >= 15x)\n", naive / fast);
    return 0;
}
