// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/canvaskeyboard.h"

#include "platform/core/mousebuttons.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

#include <optional>

namespace whirlan::editor {

namespace {

// Turns key events on the canvas widget into the press, move and release callbacks a mouse would
// cause. A key is checked by isOwnKey first when Qt asks whether a shortcut should give way, then
// again as a key press, where keyPressed steps the cursor or clicks on its dot. The paths share
// m_holding, which is true from the press made by Shift with an arrow until letGo or forgetHeld
// ends that gesture.
std::optional<CursorStep> stepOf(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return CursorStep::Outward;
    case Qt::Key_Down:
        return CursorStep::Inward;
    case Qt::Key_Right:
        return CursorStep::Clockwise;
    case Qt::Key_Left:
        return CursorStep::Anticlockwise;
    default:
        return std::nullopt;
    }
}

}  // namespace

CanvasKeyboard::CanvasKeyboard(QWidget& canvas, CanvasKeyboardActions actions)
    : QObject(&canvas), m_canvas(canvas), m_actions(std::move(actions))
{
    canvas.setFocusPolicy(Qt::StrongFocus);
    // The filter sees events before the canvas does, so a key it returns true for never reaches
    // the widget.
    canvas.installEventFilter(this);
}

void CanvasKeyboard::setCursor(KeyboardCursor cursor)
{
    m_cursor = cursor;
    m_actions.cursorChanged(m_cursor.cell());
}

// Only the arrows, alone or with Shift, Space, Enter and Delete are the
// canvas's; every other key (the tools' letters, Ctrl with the arrows) stays
// the window's shortcut.
bool CanvasKeyboard::isOwnKey(const QKeyEvent& key)
{
    // Qt marks keypad keys, and on some platforms the arrows, with this modifier; left in, it
    // would make a plain arrow look modified.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (stepOf(key.key()))
        return modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
        return modifiers == Qt::NoModifier;
    default:
        return false;
    }
}

bool CanvasKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_canvas)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (isOwnKey(*static_cast<QKeyEvent*>(event))) {
            // Accepting the override makes Qt send the key on as an ordinary KeyPress instead of
            // firing a shortcut bound to it.
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        return keyPressed(*static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn: {
        // The mark shows when the keyboard brought the focus, not a click.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason)
            m_actions.cursorChanged(m_cursor.cell());
        break;
    }
    case QEvent::FocusOut:
        // Letting go comes before hiding, because letGo calls cursorChanged, which would bring the
        // mark back.
        if (m_holding)
            letGo();
        m_actions.cursorHidden();
        break;
    case QEvent::MouseButtonPress:
        m_actions.cursorHidden();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool CanvasKeyboard::keyPressed(const QKeyEvent& key)
{
    if (!isOwnKey(key))
        return false;
    if (const std::optional<CursorStep> step = stepOf(key.key())) {
        const bool drag = key.modifiers() & Qt::ShiftModifier;
        // The press lands on the cell before the step, so the line starts there: from cell A,
        // Shift+Right presses at A and moves to B, and a second one only moves on to C.
        if (drag && !m_holding) {
            m_holding = true;
            m_actions.press(platform::kLeftButton, m_actions.dotCentre(m_cursor.cell()));
        } else if (!drag && m_holding) {
            letGo();
        }
        m_cursor = stepCursor(m_cursor, *step);
        if (m_holding)
            m_actions.move(platform::kLeftButton, m_actions.dotCentre(m_cursor.cell()));
        m_actions.cursorChanged(m_cursor.cell());
        return true;
    }
    // While a gesture is held, Space, Enter and Delete only end it, with the left button's
    // release; no click follows.
    if (m_holding) {
        letGo();
        return true;
    }
    click(key.key() == Qt::Key_Delete ? platform::kRightButton : platform::kLeftButton);
    return true;
}

void CanvasKeyboard::click(std::int16_t button)
{
    const QPointF at = m_actions.dotCentre(m_cursor.cell());
    m_actions.press(button, at);
    m_actions.release(button, at);
    m_actions.cursorChanged(m_cursor.cell());
}

void CanvasKeyboard::forgetHeld()
{
    if (!m_holding)
        return;
    // Cleared before the callback, so a nested call finds nothing held. Only this callback may be
    // left empty; the others are called without a test.
    m_holding = false;
    if (m_actions.lost)
        m_actions.lost();
}

void CanvasKeyboard::letGo()
{
    // Cleared first, so that a loss of focus or a forgetHeld caused by the release can't end the
    // gesture twice.
    m_holding = false;
    m_actions.release(platform::kLeftButton, m_actions.dotCentre(m_cursor.cell()));
    m_actions.cursorChanged(m_cursor.cell());
}

}  // namespace whirlan::editor
