// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/window.h"

#include "platform/core/eventwait.h"
#include "platform/widgets/canvaswidget.h"
#include "ui_window.h"

#include <QButtonGroup>
#include <QTimer>

namespace whirlan::editor {

// The "Tools" buttons and the canvas's mouse events.

void EditorWindow::wireTools()
{
    m_toolButtons = new QButtonGroup(this);
    m_toolButtons->addButton(ui->OptionTool_0, static_cast<int>(Tool::Point));
    m_toolButtons->addButton(ui->OptionTool_1, static_cast<int>(Tool::Pen));
    m_toolButtons->addButton(ui->OptionTool_2, static_cast<int>(Tool::Line));
    m_toolButtons->addButton(ui->OptionTool_3, static_cast<int>(Tool::Circle));
    connect(m_toolButtons, &QButtonGroup::idClicked, this, &EditorWindow::designToolClicked);

    m_session->setBusyHook([this] { showBusyPointer(); });
    connect(ui->canvas, &platform::CanvasWidget::mousePressed, this, &EditorWindow::canvasPressed);
    connect(ui->canvas, &platform::CanvasWidget::mouseMoved, this, &EditorWindow::canvasMoved);
    connect(ui->canvas, &platform::CanvasWidget::mouseReleased, this, &EditorWindow::canvasReleased);
    connect(ui->canvas, &platform::CanvasWidget::mouseLost, this, &EditorWindow::canvasMouseLost);
}

void EditorWindow::canvasPressed(std::int16_t button, float x, float y)
{
    const CanvasReply reply = m_session->press(button, x, y);
    // Pick Colour may have changed the drawing colour.
    showChosenChip();
    // Switching on a running timer must not restart its interval.
    if (reply.drawingButton && !m_redrawTimer->isActive())
        m_redrawTimer->start();
    redraw(reply.redraw);
}

void EditorWindow::canvasMoved(std::int16_t buttons, float x, float y)
{
    redraw(m_session->move(buttons, x, y).redraw);
}

void EditorWindow::canvasReleased(std::int16_t button, float x, float y)
{
    const CanvasReply reply = m_session->release(button, x, y);
    if (!reply.drawingButton)
        return;
    m_redrawTimer->stop();
    redraw(reply.redraw);
    ui->canvas->setCursor(Qt::CrossCursor);
}

void EditorWindow::canvasMouseLost()
{
    m_redrawTimer->stop();
    redraw(m_session->mouseLost());
    ui->canvas->setCursor(Qt::CrossCursor);
}

void EditorWindow::showBusyPointer()
{
    ui->canvas->setCursor(Qt::WaitCursor);
    // One pass of the event loop puts the wait pointer on the screen.
    platform::processPendingEventsOnce();
}

}  // namespace whirlan::editor
