// SPDX-License-Identifier: GPL-3.0-or-later
// Times the editing paths on the 795 x 722 canvas: the dot lookup of the
// drawing tools against the plain scans over 8192 cells, one drag step of the
// Circle tool, the release of the longest Line, tracing, and undo and redo
// with the memory the history holds.
#include "bench/benchscene.h"
#include "bench/benchtiming.h"
#include "editor/core/fill.h"
#include "editor/core/history.h"
#include "editor/core/model.h"
#include "editor/core/phototrace.h"
#include "editor/core/picturetransforms.h"
#include "editor/core/redraw.h"
#include "editor/core/ringtext.h"
#include "editor/core/symmetry.h"
#include "editor/core/tools.h"
#include "editor/core/trace.h"
#include "platform/core/canvas.h"
#include "tests/support/pictureplots.h"

#include <QGuiApplication>

#include <cmath>
#include <functional>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace whirlan;
using namespace whirlan::editor;

namespace {

constexpr int kWidth = 795;
constexpr int kHeight = 722;
constexpr int kOuterRadius = kLastRingRadius + kDotRadiusAdd;

// Bytes in use on the heap, where the C library tells; -1 elsewhere.
long long heapInUse()
{
#if defined(__GLIBC__)
    return static_cast<long long>(mallinfo2().uordblks);
#else
    return -1;
#endif
}

// Median times of undoing and of redoing the history's last step; the
// history's redraw runs inside each.
std::pair<double, double> undoRedoMilliseconds(PictureHistory& history, int runs)
{
    std::vector<double> undos;
    std::vector<double> redos;
    for (int i = 0; i < runs; ++i) {
        undos.push_back(medianMilliseconds(1, [&] { history.undo(); }));
        redos.push_back(medianMilliseconds(1, [&] { history.redo(); }));
    }
    std::sort(undos.begin(), undos.end());
    std::sort(redos.begin(), redos.end());
    return {undos[undos.size() / 2], redos[redos.size() / 2]};
}

// A Pen stroke of one-pixel moves along a chord through the centre at the
// given angle, from one side of the outer ring to the other.
void penStroke(Picture& picture, const DotLookup& lookup, Centre c, double angle, std::int16_t button)
{
    const double dx = std::cos(angle);
    const double dy = std::sin(angle);
    for (int r = -kOuterRadius; r <= kOuterRadius; ++r)
        SetDotAt(picture, lookup, std::int16_t(std::lround(c.x + r * dx)),
                 std::int16_t(std::lround(c.y + r * dy)), button);
}

void printPair(const char* what, double fast, double plain)
{
    std::printf("  %-44s lookup %8.3f ms   plain scan %8.3f ms   ratio %6.1fx\n", what, fast, plain,
                plain / fast);
}

// The "Draw" menu's commands on a full picture, each recorded as its one undo
// step and followed by the full redraw, as the window runs them; and the
// text dialog's preview: the text's cells and the redraw that shows them.
void drawMenuCommands(Picture& picture, const std::function<void()>& fullRedraw, int runs)
{
    const auto fillPicture = [&] {
        for (int cell = kFirstCell; cell <= kLastCell; ++cell)
            picture.PointColor[cell] = std::uint8_t(1 + cell % 7);
    };
    fillPicture();
    PictureHistory history(picture.PointColor, fullRedraw);
    // Each run starts from the full picture, filled again outside the timing,
    // so that every step changes the cells it would change on a full picture.
    const auto step = [&](const char* name, const std::function<void()>& change,
                          const std::function<void()>& prepare) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            prepare();
            times.push_back(medianMilliseconds(1, [&] {
                history.record(QString::fromLatin1(name), change);
                fullRedraw();
            }));
        }
        std::sort(times.begin(), times.end());
        std::printf("    %-48s %8.3f ms   (target <= 2 ms)\n", name, times[times.size() / 2]);
    };
    std::printf("  Draw menu, step + full redraw, 8192 lit cells:\n");
    step(
        "Turn Clockwise by One Sector", [&] { turnCells(picture.PointColor, 1); }, fillPicture);
    step(
        "Turn Anticlockwise by a Sixteenth", [&] { turnCells(picture.PointColor, -kSixteenthTurn); },
        fillPicture);
    step(
        "Mirror across the Horizontal Axis", [&] { mirrorCellsAcrossHorizontal(picture.PointColor); },
        fillPicture);
    step(
        "Mirror across the Vertical Axis", [&] { mirrorCellsAcrossVertical(picture.PointColor); },
        fillPicture);
    step(
        "Rings Outward", [&] { moveRings(picture.PointColor, 1); }, fillPicture);
    step(
        "Rings Inward", [&] { moveRings(picture.PointColor, -1); }, fillPicture);
    // The largest fill: one colour everywhere, so every cell changes.
    const auto oneColour = [&] {
        std::fill(picture.PointColor.begin() + kFirstCell, picture.PointColor.begin() + kLastCell + 1, 1);
    };
    const auto fill = [&](const Symmetry& symmetry) {
        for (const int cell : connectedRegion(picture.PointColor, cellNumber(15, 100)))
            setSymmetricCell(picture.PointColor, cell, 2, symmetry);
    };
    step(
        "Fill of the whole picture", [&] { fill(Symmetry{}); }, oneColour);
    step(
        "Fill of the whole picture, 16-fold and mirror",
        [&] {
            fill(Symmetry{16, true});
        },
        oneColour);

    RingText text;
    text.text = QStringLiteral("Whirlan POV");
    text.fontFamily = QStringLiteral("Liberation Sans");
    text.heightInRings = 10;
    std::vector<int> cells;
    const double layout = medianMilliseconds(runs, [&] { cells = ringTextCells(text); });
    step(
        "Text along a Ring, \"Whirlan POV\", 10 rings",
        [&] {
            for (const int cell : ringTextCells(text))
                picture.PointColor[static_cast<std::size_t>(cell)] = 5;
        },
        fillPicture);
    Picture shown = picture;
    const double preview = medianMilliseconds(runs, [&] {
        shown.PointColor = picture.PointColor;
        for (const int cell : ringTextCells(text))
            shown.PointColor[static_cast<std::size_t>(cell)] = 5;
        std::swap(shown.PointColor, picture.PointColor);
        fullRedraw();
        std::swap(shown.PointColor, picture.PointColor);
    });
    std::printf("  text dialog preview (%zu cells): layout %.3f ms, with the redraw %.3f ms (target <= 16 "
                "ms, one frame)\n",
                cells.size(), layout, preview);

    // A pasted text far longer than the ring: each change in the dialog
    // measures it and lays out only the letters that fit.
    RingText pasted = text;
    pasted.text = QStringLiteral("Whirlan POV ").repeated(834);
    RingTextFit fit;
    const double longLayout = medianMilliseconds(std::max(1, runs / 10), [&] {
        fit = ringTextFit(pasted);
        cells = ringTextCells(pasted);
    });
    std::printf("  text dialog with %d letters (%d fit the ring): fit and layout %.3f ms (target <= 16 ms, "
                "one frame)\n",
                fit.letters, fit.fitting, longLayout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 200;

    whirlan::platform::Canvas canvas(kWidth, kHeight, 0x404040);
    whirlan::platform::Canvas preview(133, 133, 0x000000);
    DotPositions positions;
    MakePoints(1, QSize(kWidth, kHeight), QSize(133, 133), positions);
    const PositionTable& PointPos = positions.PointPos;
    PhotoLayer background;
    GridImage grid;
    Picture picture;
    picture.Palette = makePalette();
    picture.CurrentColor = 3;
    // Every cell lit: the heaviest redraw a drag step can meet.
    for (int cell = kFirstCell; cell <= kLastCell; ++cell)
        picture.PointColor[cell] = std::uint8_t(1 + cell % 7);
    const auto fullRedraw = [&] {
        RedrawGrid(canvas, preview, 1, background, grid);
        RedrawPoints(canvas, nullptr, picture, positions);
    };

    const Centre c = centreOf(QSize(kWidth, kHeight));
    // The diagonal through the centre between the outer ring's dots at
    // about 45 and 225 degrees; the horizontal diameter makes the most steps.
    const PixelPos diagA = PointPos[cellNumber(31, 33)];
    const PixelPos diagB = PointPos[cellNumber(31, 161)];
    const PixelPos rowA = PointPos[cellNumber(31, 129)];
    const PixelPos rowB = PointPos[cellNumber(31, 1)];

    DotLookup lookup;
    const double build = medianMilliseconds(std::max(1, runs / 10), [&] {
        lookup = DotLookup();
        lookup.update(PointPos);
    });
    const double check = medianMilliseconds(runs, [&] { lookup.update(PointPos); });

    const auto scanNearest = [&](std::int16_t x, std::int16_t y, std::int16_t b) {
        const int cell = scanNearestDot(PointPos, x, y);
        if (cell != 0)
            picture.PointColor[static_cast<std::size_t>(cell)] = dotColour(b, picture.CurrentColor);
    };
    const auto scanAt = [&](std::int16_t x, std::int16_t y, std::int16_t b) {
        const int cell = scanDotAt(PointPos, picture.PointColor, x, y);
        if (cell != 0)
            picture.PointColor[static_cast<std::size_t>(cell)] = dotColour(b, picture.CurrentColor);
    };

    std::printf("editing on the %dx%d canvas, 8192 lit cells (median of %d runs)\n", kWidth, kHeight, runs);
    std::printf("  dot lookup: build %.3f ms, check at a press or release %.3f ms\n", build, check);

    printPair(
        "PlotLine, 45-degree diameter (473 steps)",
        medianMilliseconds(runs, [&] { PlotLine(picture, lookup, diagA.X, diagA.Y, diagB.X, diagB.Y, 1); }),
        medianMilliseconds(runs, [&] { PlotLine(diagA.X, diagA.Y, diagB.X, diagB.Y, 1, scanNearest); }));
    printPair("PlotLine, horizontal diameter (669 steps)",
              medianMilliseconds(runs, [&] { PlotLine(picture, lookup, rowA.X, rowA.Y, rowB.X, rowB.Y, 1); }),
              medianMilliseconds(runs, [&] { PlotLine(rowA.X, rowA.Y, rowB.X, rowB.Y, 1, scanNearest); }));
    printPair(
        "PlotEllipse, outer ring (512 points)",
        medianMilliseconds(
            runs, [&] { PlotEllipse(picture, lookup, c.x, c.y, c.x + kOuterRadius, c.y + kOuterRadius, 1); }),
        medianMilliseconds(
            runs, [&] { PlotEllipse(c.x, c.y, c.x + kOuterRadius, c.y + kOuterRadius, 1, scanAt); }));

    const double redraw = medianMilliseconds(runs, [&] {
        fullRedraw();
        (void)canvas.image();
    });
    const double circleStep = medianMilliseconds(runs, [&] {
        fullRedraw();
        DrawCircle(canvas, picture.Palette[3], c.x, c.y, c.x + kOuterRadius, c.y + kOuterRadius);
        (void)canvas.image();
    });
    // The same step over a shown photograph, stretched by the start placement.
    PhotoLayer photo = shownPhotograph();
    const double circleStepPhoto = medianMilliseconds(runs, [&] {
        RedrawGrid(canvas, preview, 1, photo, grid);
        RedrawPoints(canvas, nullptr, picture, positions);
        DrawCircle(canvas, picture.Palette[3], c.x, c.y, c.x + kOuterRadius, c.y + kOuterRadius);
        (void)canvas.image();
    });
    canvas.clearBackgroundPicture();
    const auto lineRelease = [&](bool useLookup) {
        return medianMilliseconds(runs, [&] {
            if (useLookup) {
                lookup.update(PointPos);
                PlotLine(picture, lookup, rowA.X, rowA.Y, rowB.X, rowB.Y, 1);
            } else {
                PlotLine(rowA.X, rowA.Y, rowB.X, rowB.Y, 1, scanNearest);
            }
            fullRedraw();
            (void)canvas.image();
        });
    };
    std::printf("  full redraw alone:                           %8.3f ms\n", redraw);
    std::printf("  Circle drag step (redraw + rubber band):     %8.3f ms   (target <= 8 ms)\n", circleStep);
    std::printf("  the same over a shown 1024x768 photograph:   %8.3f ms\n", circleStepPhoto);
    const double releaseFast = lineRelease(true);
    const double releasePlain = lineRelease(false);
    printPair("longest Line release (plot + redraw)", releaseFast, releasePlain);
    std::printf("  %-44s target <= 8 ms\n", "");

    // Tracing reads the photograph composed over the backdrop at its placement.
    Thresholds thresholds;
    const auto composeShown = [&] {
        return composePhoto(QSize(canvas.width(), canvas.height()), canvas.backgroundColour(),
                            readBackdrop(photo.backdropFile), photo.photograph, photo.placement);
    };
    const QImage composed = composeShown();
    const double trace =
        medianMilliseconds(runs, [&] { TraceCells(composed, PointPos, thresholds, picture.PointColor); });
    const double traceCommand = medianMilliseconds(runs, [&] {
        TraceCells(composeShown(), PointPos, thresholds, picture.PointColor);
        fullRedraw();
        (void)canvas.image();
    });
    std::printf("  Trace, 8192 cells (32768 pixel reads):       %8.3f ms   (target <= 5 ms)\n", trace);
    std::printf("  Trace command (compose + trace + redraw):    %8.3f ms\n", traceCommand);

    // "Adjust...": each step of a slider traces the photograph composed when
    // the dialog opened, adjusted, and redraws.
    PhotoAdjustment adjustment;
    adjustment.brightness = 20;
    adjustment.contrast = 30;
    adjustment.saturation = 40;
    adjustment.ditherStrength = 70;
    const auto adjustStep = [&](TraceMode mode, int stepRuns) {
        return medianMilliseconds(stepRuns, [&] {
            ++adjustment.brightness;
            tracePhoto(composed, PointPos, {mode, thresholds, adjustment}, picture.PointColor);
            fullRedraw();
            (void)canvas.image();
        });
    };
    std::printf("  Adjust, one slider step (adjust + trace + redraw):\n");
    std::printf("    plain trace:                               %8.3f ms   (target <= 15 ms)\n",
                adjustStep(TraceMode::Thresholds, runs));
    std::printf("    nearest colour:                            %8.3f ms   (target <= 15 ms)\n",
                adjustStep(TraceMode::Nearest, runs));
    std::printf("    dithered:                                  %8.3f ms   (target <= 150 ms)\n",
                adjustStep(TraceMode::Dither, std::max(3, runs / 10)));

    // Undo and redo, each with the full redraw that ends it. The Trace reads
    // the start placement of a photograph over the lit picture.
    const auto redrawAfterUndo = [&] {
        RedrawGrid(canvas, preview, 1, photo, grid);
        RedrawPoints(canvas, nullptr, picture, positions);
        (void)canvas.image();
    };
    for (int cell = kFirstCell; cell <= kLastCell; ++cell)
        picture.PointColor[cell] = std::uint8_t(1 + cell % 7);
    PictureHistory traceHistory(picture.PointColor, redrawAfterUndo);
    redrawAfterUndo();
    traceHistory.record(QStringLiteral("Trace"),
                        [&] { TraceCells(composed, PointPos, thresholds, picture.PointColor); });
    canvas.clearBackgroundPicture();
    const auto* traceStep = static_cast<const CellChangeCommand*>(traceHistory.stack().command(0));
    const auto [traceUndo, traceRedo] = undoRedoMilliseconds(traceHistory, runs);
    // The cells' own share: swapping them back and forth, halved.
    const double traceCells = medianMilliseconds(runs,
                                                 [&] {
                                                     traceStep->changes().applyTo(picture.PointColor);
                                                     traceStep->changes().applyTo(picture.PointColor);
                                                 }) /
                              2;
    std::printf("  Trace over the photograph (%d cells changed):\n", traceStep->changes().cellCount());
    std::printf(
        "    undo:                                      %8.3f ms   redo %8.3f ms   (target <= 2 ms)\n",
        traceUndo, traceRedo);
    std::printf("    of which the cells:                        %8.3f ms; the rest is the redraw\n",
                traceCells);

    lookup.update(PointPos);
    picture.CurrentColor = 5;  // not the green the Trace left
    PictureHistory penHistory(picture.PointColor, fullRedraw);
    const double recordStroke = medianMilliseconds(runs, [&] {
        penHistory.startStep(QStringLiteral("Pen"));
        penStroke(picture, lookup, c, 0.3, 1);
        penStroke(picture, lookup, c, 1.9, 1);
        penHistory.finishStep();
        penHistory.undo();
    });
    penHistory.startStep(QStringLiteral("Pen"));
    penStroke(picture, lookup, c, 0.3, 1);
    penStroke(picture, lookup, c, 1.9, 1);
    penHistory.finishStep();
    const auto* penStep = static_cast<const CellChangeCommand*>(penHistory.stack().command(0));
    const auto [penUndo, penRedo] = undoRedoMilliseconds(penHistory, runs);
    std::printf("  Pen stroke of %d moves (%3d cells changed):\n", 2 * (2 * kOuterRadius + 1),
                penStep->changes().cellCount());
    std::printf("    recorded (snapshot + moves + diff + undo): %8.3f ms\n", recordStroke);
    std::printf(
        "    undo:                                      %8.3f ms   redo %8.3f ms   (target <= 2 ms)\n",
        penUndo, penRedo);

    // 1000 strokes at different angles and colours, then a few more: the
    // history keeps the last 1000.
    const long long heapBefore = heapInUse();
    long long cellsChanged = 0;
    {
        PictureHistory strokes(picture.PointColor, [] {});
        for (int i = 0; i < PictureHistory::kStepLimit + 50; ++i) {
            picture.CurrentColor = 1 + i % 7;
            strokes.startStep(QStringLiteral("Pen"));
            penStroke(picture, lookup, c, i * 0.0061, 1);
            strokes.finishStep();
        }
        for (int i = 0; i < strokes.stack().count(); ++i)
            cellsChanged +=
                static_cast<const CellChangeCommand*>(strokes.stack().command(i))->changes().cellCount();
        const long long heapGrowth = heapBefore < 0 ? -1 : heapInUse() - heapBefore;
        std::printf("  history of %d Pen strokes (%lld cells changed in all, %lld per stroke):\n",
                    strokes.stack().count(), cellsChanged, cellsChanged / strokes.stack().count());
        std::printf("    held by the steps: %zu bytes (%zu per stroke); heap growth %lld bytes\n",
                    strokes.heapBytes(), strokes.heapBytes() / std::size_t(strokes.stack().count()),
                    heapGrowth);
        std::printf("    whole copies before and after each stroke would take %d bytes\n",
                    strokes.stack().count() * 2 * kCellCount);
    }

    drawMenuCommands(picture, fullRedraw, runs);
    return 0;
}
