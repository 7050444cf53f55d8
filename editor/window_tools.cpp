// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window.h"

#include "platform/core/canvas.h"
#include "platform/core/eventwait.h"
#include "platform/core/rounding.h"
#include "platform/widgets/canvaswidget.h"
#include "ui_window.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace whirlan::editor {

// The canvas mouse handlers of the four drawing tools.

namespace {

enum class Tool : std::uint8_t { Point = 0, Pen = 1, Line = 2, Circle = 3 };

// Buttons other than left, right and middle come with code 0; they have no
// press or release in the editor and are passed over.
constexpr std::int16_t kNoButton = 0;

}  // namespace

void EditorWindow::wireTools()
{
    m_toolButtons = new QButtonGroup(this);
    m_toolButtons->addButton(ui->OptionTool_0, static_cast<int>(Tool::Point));
    m_toolButtons->addButton(ui->OptionTool_1, static_cast<int>(Tool::Pen));
    m_toolButtons->addButton(ui->OptionTool_2, static_cast<int>(Tool::Line));
    m_toolButtons->addButton(ui->OptionTool_3, static_cast<int>(Tool::Circle));
    connect(m_toolButtons, &QButtonGroup::idClicked, this,
            [this](int id) { m_currentTool = static_cast<std::uint8_t>(id); });

    connect(ui->canvas, &platform::CanvasWidget::mousePressed, this, &EditorWindow::canvasMouseDown);
    connect(ui->canvas, &platform::CanvasWidget::mouseMoved, this, &EditorWindow::canvasMouseMove);
    connect(ui->canvas, &platform::CanvasWidget::mouseReleased, this, &EditorWindow::canvasMouseUp);
}

void EditorWindow::canvasMouseDown(std::int16_t button, float x, float y)
{
    if (button == kNoButton)
        return;
    m_history.buttonPressed(button);
    // Switching on a running timer must not restart its interval.
    if (!m_redrawTimer.isActive())
        m_redrawTimer.start();
    const std::int16_t px = platform::roundToInt16(x);
    const std::int16_t py = platform::roundToInt16(y);
    m_dotLookup.update(m_positions.PointPos);
    const auto tool = static_cast<Tool>(m_currentTool);
    if (tool == Tool::Point) {
        m_history.record(toolStepText(), [&] { SetDotAt(m_picture, m_dotLookup, px, py, button); });
        redrawAll();
        return;
    }
    m_dragging = true;
    m_dragStartX = px;
    m_dragStartY = py;
    // A stroke is one step from its press to its release.
    if (tool == Tool::Pen)
        m_history.startStep(toolStepText());
}

void EditorWindow::canvasMouseMove(std::int16_t buttons, float x, float y)
{
    if (!m_dragging)
        return;
    switch (static_cast<Tool>(m_currentTool)) {
    case Tool::Point:
        break;
    case Tool::Pen:
        SetDotAt(m_picture, m_dotLookup, platform::roundToInt16(x), platform::roundToInt16(y), buttons);
        break;
    case Tool::Line:
        redrawAll();
        canvas().line(QPointF(m_dragStartX, m_dragStartY), QPointF(x, y),
                      paletteColour(m_picture.Palette, static_cast<std::uint8_t>(m_picture.CurrentColor)));
        break;
    case Tool::Circle:
        redrawAll();
        drawRubberBand(m_dragStartX, m_dragStartY, x, y);
        break;
    }
}

void EditorWindow::canvasMouseUp(std::int16_t button, float x, float y)
{
    if (button == kNoButton)
        return;
    m_dragging = false;
    m_redrawTimer.stop();
    m_dotLookup.update(m_positions.PointPos);
    switch (static_cast<Tool>(m_currentTool)) {
    case Tool::Point:
        break;
    case Tool::Pen:
        m_history.finishStep();
        redrawAll();
        ui->canvas->setCursor(Qt::CrossCursor);
        break;
    case Tool::Line:
        plotWithWaitPointer(toolStepText(), [&] {
            PlotLine(m_picture, m_dotLookup, m_dragStartX, m_dragStartY, x, y, button);
        });
        break;
    case Tool::Circle:
        plotWithWaitPointer(toolStepText(), [&] {
            PlotEllipse(m_picture, m_dotLookup, m_dragStartX, m_dragStartY, x, y, button);
        });
        break;
    }
    // Undo and redo asked for meanwhile run now.
    m_history.buttonReleased(button);
}

void EditorWindow::plotWithWaitPointer(const QString& step, const std::function<void()>& plot)
{
    ui->canvas->setCursor(Qt::WaitCursor);
    // One pass of the event loop puts the wait pointer on the screen.
    platform::processPendingEventsOnce();
    m_history.record(step, plot);
    redrawAll();
    ui->canvas->setCursor(Qt::CrossCursor);
}

// A tool's steps carry its button's caption: "Undo Pen".
QString EditorWindow::toolStepText() const
{
    return m_toolButtons->button(m_currentTool)->text();
}

void EditorWindow::drawRubberBand(float X1, float Y1, float X2, float Y2)
{
    DrawCircle(canvas(), paletteColour(m_picture.Palette, static_cast<std::uint8_t>(m_picture.CurrentColor)),
               X1, Y1, X2, Y2);
}

}  // namespace whirlan::editor
