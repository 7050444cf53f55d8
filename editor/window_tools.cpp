#include "window.h"

#include "canvas.h"
#include "canvaswidget.h"
#include "eventwait.h"
#include "rounding.h"
#include "ui_window.h"

#include <QButtonGroup>

namespace whirlan {

// The canvas mouse handlers of the four drawing tools.

namespace {

enum class Tool : std::uint8_t { Point = 0, Pen = 1, Line = 2, Circle = 3 };

// Buttons other than left, right and middle come with code 0; they have no
// press or release in the editor and are passed over.
constexpr std::int16_t kNoButton = 0;

}  // namespace

void Form1::wireTools()
{
    m_toolButtons = new QButtonGroup(this);
    m_toolButtons->addButton(ui->OptionTool_0, static_cast<int>(Tool::Point));
    m_toolButtons->addButton(ui->OptionTool_1, static_cast<int>(Tool::Pen));
    m_toolButtons->addButton(ui->OptionTool_2, static_cast<int>(Tool::Line));
    m_toolButtons->addButton(ui->OptionTool_3, static_cast<int>(Tool::Circle));
    connect(m_toolButtons, &QButtonGroup::idClicked, this,
            [this](int id) { m_CurrentTool = static_cast<std::uint8_t>(id); });

    connect(ui->canvas, &platform::CanvasWidget::mousePressed, this, &Form1::canvasMouseDown);
    connect(ui->canvas, &platform::CanvasWidget::mouseMoved, this, &Form1::canvasMouseMove);
    connect(ui->canvas, &platform::CanvasWidget::mouseReleased, this, &Form1::canvasMouseUp);
}

void Form1::canvasMouseDown(std::int16_t button, float x, float y)
{
    if (button == kNoButton)
        return;
    // Switching on a running timer must not restart its interval.
    if (!m_Timer1.isActive())
        m_Timer1.start();
    const std::int16_t px = platform::roundToInt16(x);
    const std::int16_t py = platform::roundToInt16(y);
    m_dotLookup.update(m_positions.PointPos);
    if (static_cast<Tool>(m_CurrentTool) == Tool::Point) {
        SetDotAt(m_picture, m_dotLookup, px, py, button);
        redrawAll();
        return;
    }
    m_Dragging = true;
    m_DragStartX = px;
    m_DragStartY = py;
}

void Form1::canvasMouseMove(std::int16_t buttons, float x, float y)
{
    if (!m_Dragging)
        return;
    switch (static_cast<Tool>(m_CurrentTool)) {
    case Tool::Point:
        break;
    case Tool::Pen:
        SetDotAt(m_picture, m_dotLookup, platform::roundToInt16(x), platform::roundToInt16(y), buttons);
        break;
    case Tool::Line:
        redrawAll();
        canvas().line(QPointF(m_DragStartX, m_DragStartY), QPointF(x, y),
                      paletteColour(m_picture.Palette, static_cast<std::uint8_t>(m_picture.CurrentColor)));
        break;
    case Tool::Circle:
        redrawAll();
        DrawCircle(m_DragStartX, m_DragStartY, x, y);
        break;
    }
}

void Form1::canvasMouseUp(std::int16_t button, float x, float y)
{
    if (button == kNoButton)
        return;
    m_Dragging = false;
    m_Timer1.stop();
    m_dotLookup.update(m_positions.PointPos);
    switch (static_cast<Tool>(m_CurrentTool)) {
    case Tool::Point:
        break;
    case Tool::Pen:
        redrawAll();
        ui->canvas->setCursor(Qt::CrossCursor);
        break;
    case Tool::Line:
        plotWithWaitPointer(
            [&] { PlotLine(m_picture, m_dotLookup, m_DragStartX, m_DragStartY, x, y, button); });
        break;
    case Tool::Circle:
        plotWithWaitPointer(
            [&] { PlotEllipse(m_picture, m_dotLookup, m_DragStartX, m_DragStartY, x, y, button); });
        break;
    }
}

void Form1::plotWithWaitPointer(const std::function<void()>& plot)
{
    ui->canvas->setCursor(Qt::WaitCursor);
    // One pass of the event loop puts the wait pointer on the screen.
    platform::processPendingEventsOnce();
    plot();
    redrawAll();
    ui->canvas->setCursor(Qt::CrossCursor);
}

void Form1::DrawCircle(float X1, float Y1, float X2, float Y2)
{
    whirlan::DrawCircle(canvas(),
                        paletteColour(m_picture.Palette, static_cast<std::uint8_t>(m_picture.CurrentColor)),
                        X1, Y1, X2, Y2);
}

}  // namespace whirlan
