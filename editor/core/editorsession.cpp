// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/editorsession.h"

#include "editor/core/dither.h"
#include "editor/core/placement.h"
#include "editor/core/projectfile.h"
#include "platform/core/canvas.h"
#include "platform/core/mousebuttons.h"
#include "platform/core/picturefile.h"
#include "platform/core/rounding.h"

namespace whirlan::editor {

namespace {

// The undo steps of the commands, named as their controls are.
const QString kClearStep = QStringLiteral("Clear");
const QString kInvertStep = QStringLiteral("Invert");
const QString kTraceStep = QStringLiteral("Trace");
const QString kOpenStep = QStringLiteral("Open");
const QString kTextStep = QStringLiteral("Text along a Ring");

// The start-up dot: ring 0, sector 100, red.
constexpr int kStartUpDot = 100;
constexpr std::uint8_t kStartUpColour = 1;

}  // namespace

EditorSession::EditorSession(platform::Canvas& canvas, platform::Canvas& preview, QString backdropFile)
    : m_canvas(canvas), m_preview(preview), m_history(m_picture.PointColor, [this] { redrawAll(); }),
      m_setCell([this](int cell, std::uint8_t colour) {
          setSymmetricCell(m_picture.PointColor, cell, colour, m_symmetry);
      })
{
    m_photoLayer.backdropFile = std::move(backdropFile);
    placeDots();
    m_picture.Palette = makePalette();
    m_picture.CurrentColor = 1;
    m_picture.PointColor[kStartUpDot] = kStartUpColour;
}

EditorSession::~EditorSession() = default;

// Dot positions for the current zoom; like every MakePoints, it leaves the
// canvas drawing in black.
void EditorSession::placeDots()
{
    MakePoints(m_zoom, m_canvas, m_preview, m_positions);
}

void EditorSession::redraw(Redraw what)
{
    if (what == Redraw::Nothing)
        return;
    if (what == Redraw::All)
        RedrawGrid(m_canvas, m_preview, m_zoom, m_photoLayer, m_gridImage);
    if (m_textPreview) {
        // The picture as the text would leave it.
        Picture withText = m_picture;
        const auto colour = static_cast<std::uint8_t>(m_picture.CurrentColor);
        for (const int cell : *m_textPreview)
            setSymmetricCell(withText.PointColor, cell, colour, m_symmetry);
        RedrawPoints(m_canvas, m_previewShown ? &m_preview : nullptr, withText, m_positions);
        if (m_drawn)
            m_drawn(withText.PointColor);
    } else {
        RedrawPoints(m_canvas, m_previewShown ? &m_preview : nullptr, m_picture, m_positions);
        if (m_drawn)
            m_drawn(m_picture.PointColor);
    }
    if (what == Redraw::All && m_rubberBand) {
        const Centre centre = centreOf(QSize(m_canvas.width(), m_canvas.height()));
        for (const QTransform& image : symmetryTransforms(m_symmetry, QPointF(centre.x, centre.y)))
            drawRubberBand(m_canvas, *m_rubberBand, image);
    }
}

Redraw EditorSession::setPreviewShown(bool shown)
{
    m_previewShown = shown;
    return shown ? Redraw::Dots : Redraw::Nothing;
}

Redraw EditorSession::clear()
{
    m_canvas.clear();
    m_history.catchUp();
    m_history.record(kClearStep, [this] { clearCells(m_picture.PointColor); });
    return Redraw::All;
}

Redraw EditorSession::invert()
{
    m_canvas.clear();
    m_history.catchUp();
    m_history.record(kInvertStep, [this] { invertCells(m_picture.PointColor); });
    return Redraw::All;
}

Redraw EditorSession::movePicture(PictureMove move)
{
    m_history.catchUp();
    m_history.record(pictureMoveName(move), [&] { editor::movePicture(m_picture.PointColor, move); });
    return Redraw::All;
}

Redraw EditorSession::setSymmetry(const Symmetry& symmetry)
{
    m_symmetry = symmetry;
    // What shows the symmetry shows it afresh.
    return m_rubberBand || m_textPreview ? Redraw::All : Redraw::Nothing;
}

Redraw EditorSession::writeText(const RingText& text)
{
    m_textPreview.reset();
    const std::vector<int> cells = ringTextCells(text);
    const auto colour = static_cast<std::uint8_t>(m_picture.CurrentColor);
    m_history.record(kTextStep, [&] {
        for (const int cell : cells)
            m_setCell(cell, colour);
    });
    return Redraw::All;
}

Redraw EditorSession::showTextPreview(const RingText& text)
{
    m_textPreview = ringTextCells(text);
    return Redraw::All;
}

Redraw EditorSession::hideTextPreview()
{
    if (!m_textPreview)
        return Redraw::Nothing;
    m_textPreview.reset();
    return Redraw::All;
}

QImage EditorSession::photoToTrace() const
{
    // Shown or hidden, a loaded photograph is traced where it is placed over
    // the backdrop; before any, the plain background.
    const bool loaded = !m_photoLayer.photograph.isNull();
    return composePhoto(QSize(m_canvas.width(), m_canvas.height()), m_canvas.backgroundColour(),
                        loaded ? readBackdrop(m_photoLayer.backdropFile) : QImage(), m_photoLayer.photograph,
                        m_photoLayer.placement);
}

Redraw EditorSession::trace()
{
    m_history.catchUp();
    const QImage photo = photoToTrace();
    m_history.record(kTraceStep, [&] {
        if (m_dither)
            DitherCells(photo, m_positions.PointPos, m_picture.PointColor);
        else
            TraceCells(photo, m_positions.PointPos, m_thresholds, m_picture.PointColor);
    });
    return Redraw::All;
}

// A file that is not a picture says why and leaves the background as it was:
// shown, hidden or never loaded.
Outcome EditorSession::loadPhotograph(const QString& path)
{
    QImage picture;
    if (auto failure = platform::loadPicture(path, picture, kLargestPlacement))
        return {Redraw::Nothing, std::move(failure)};
    m_photoLayer.photograph = std::move(picture);
    m_photoLayer.shown = true;
    return {Redraw::All, std::nullopt};
}

std::optional<QRect> EditorSession::coverPlacement() const
{
    if (m_photoLayer.photograph.isNull())
        return std::nullopt;
    return editor::coverPlacement(m_photoLayer.photograph.size(),
                                  centreOf(QSize(m_canvas.width(), m_canvas.height())));
}

Redraw EditorSession::hidePhotograph()
{
    m_canvas.clearBackgroundPicture();
    m_photoLayer.shown = false;
    return Redraw::All;
}

Redraw EditorSession::setPlacement(const QRect& placement)
{
    m_photoLayer.placement = placement;
    return Redraw::All;
}

Redraw EditorSession::setZoom(std::int16_t factor)
{
    m_zoom = factor;
    placeDots();
    return Redraw::All;
}

Outcome EditorSession::open(const QString& path)
{
    m_currentFileName = path;
    // A read that fails changes no cell, so it leaves no step.
    std::optional<platform::Failure> failure;
    m_history.catchUp();
    m_history.record(kOpenStep, [&] { failure = readProjectFile(m_currentFileName, m_picture.PointColor); });
    if (failure)
        return {Redraw::Nothing, std::move(failure)};
    m_projectFile = path;
    m_history.markClean();
    return {Redraw::All, std::nullopt};
}

Outcome EditorSession::save(const QString& path)
{
    m_currentFileName = path;
    std::optional<platform::Failure> failure = writeProjectFile(m_currentFileName, m_picture.PointColor);
    if (!failure) {
        m_projectFile = path;
        m_history.markClean();
    }
    return {Redraw::Nothing, std::move(failure)};
}

Outcome EditorSession::exportImage(const QString& path, const QString& dumpPath)
{
    m_currentFileName = path;
    ExportFailures failures =
        writeExport(m_currentFileName, dumpPath, buildExport(m_picture.PointColor, m_offsets));
    // An image that did not reach the file in full must never pass for exported.
    if (!failures.image)
        m_exportedImage = path;
    return {Redraw::Nothing, std::move(failures.image)};
}

std::optional<platform::Failure> EditorSession::loadOffsets(const QString& path, const QString& startsFrom)
{
    // A per-user file that cannot start from the shipped one is not made at
    // all, so the next start tries the shipped one again.
    auto failure = copyOffsetsFileIfMissing(path, startsFrom);
    if (!failure)
        failure = LoadOffsets(path, m_offsets);
    m_offsetsInFile = m_offsets;
    return failure;
}

std::optional<platform::Failure> EditorSession::saveOffsets(const QString& path)
{
    if (m_offsets == m_offsetsInFile)
        return std::nullopt;
    auto failure = SaveOffsets(path, m_offsets);
    if (!failure)
        m_offsetsInFile = m_offsets;
    return failure;
}

void EditorSession::rereadChangedOffsets(const QString& path)
{
    if (m_offsets != m_offsetsInFile)
        return;
    ColourOffsets now = m_offsets;
    if (readExistingOffsetsFile(path, now))
        return;
    m_offsets = now;
    m_offsetsInFile = now;
}

ToolContext EditorSession::toolContext()
{
    return ToolContext({m_picture, m_dotLookup, m_history, m_setCell, m_rubberBand, m_showBusy},
                       m_toolbox.tool(m_tool).stepName(), m_dragStart);
}

CanvasReply EditorSession::press(std::int16_t button, float x, float y)
{
    if (button == platform::kNoButton)
        return {};
    m_history.buttonPressed(button);
    const std::int16_t px = platform::roundToInt16(x);
    const std::int16_t py = platform::roundToInt16(y);
    m_dotLookup.update(m_positions.PointPos);
    m_dragging = true;
    m_dragStart = {px, py};
    ToolContext context = toolContext();
    return {m_toolbox.tool(m_tool).press(context, x, y, button), true};
}

int EditorSession::cellAt(float x, float y)
{
    m_dotLookup.update(m_positions.PointPos);
    return m_dotLookup.dotAt(m_picture.PointColor, x, y);
}

CanvasReply EditorSession::move(std::int16_t buttons, float x, float y)
{
    if (!m_dragging)
        return {};
    ToolContext context = toolContext();
    return {m_toolbox.tool(m_tool).move(context, x, y, buttons), false};
}

CanvasReply EditorSession::release(std::int16_t button, float x, float y)
{
    if (button == platform::kNoButton)
        return {};
    m_dragging = false;
    m_dotLookup.update(m_positions.PointPos);
    ToolContext context = toolContext();
    Redraw redraw = m_toolbox.tool(m_tool).release(context, x, y, button);
    if (m_rubberBand) {
        m_rubberBand.reset();
        redraw = Redraw::All;
    }
    // Undo and redo asked for meanwhile run now.
    m_history.buttonReleased(button);
    return {redraw, true};
}

Redraw EditorSession::abandonGesture()
{
    m_dragging = false;
    ToolContext context = toolContext();
    Redraw redraw = m_toolbox.tool(m_tool).abandon(context);
    if (m_rubberBand) {
        m_rubberBand.reset();
        redraw = Redraw::All;
    }
    return redraw;
}

Redraw EditorSession::setTool(Tool tool)
{
    const Redraw redraw = m_dragging && tool != m_tool ? abandonGesture() : Redraw::Nothing;
    m_tool = tool;
    return redraw;
}

Redraw EditorSession::mouseLost()
{
    if (!m_dragging && !m_history.gestureUnderWay())
        return Redraw::Nothing;
    const Redraw redraw = abandonGesture();
    m_history.buttonsLost();
    return redraw;
}

}  // namespace whirlan::editor
