// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/keyboardcursor.h"

#include <QObject>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <functional>

class QKeyEvent;
class QWidget;

namespace whirlan::editor {

// What drawing from the keyboard does to the window: the same presses, moves
// and releases a mouse makes, at the centre of the cursor's dot.
struct CanvasKeyboardActions {
    std::function<QPointF(int cell)> dotCentre;  // in canvas pixels
    std::function<void(std::int16_t button, QPointF at)> press;
    std::function<void(std::int16_t buttons, QPointF at)> move;
    std::function<void(std::int16_t button, QPointF at)> release;
    // The cursor moved or what lies under it changed: show and announce it.
    std::function<void(int cell)> cursorChanged;
    // The canvas lost the focus or the mouse took over: the cursor's mark goes.
    std::function<void()> cursorHidden;
    // A held gesture ends without its release, as a mouse's does when a
    // dialog takes the mouse.
    std::function<void()> lost;
};

// Draws on the canvas from the keyboard while the canvas has the focus:
// the arrows move the cursor a ring out or in (Up, Down) or a sector round
// (Right clockwise, Left anticlockwise); Space or Enter presses the current
// tool there with the left button, Delete with the right. Shift with the
// arrows holds the left button down while the cursor moves, until Space,
// Enter or an arrow without Shift lets it go (or the canvas loses the
// focus; a box or dialog that opens ends it without drawing, as it ends the
// mouse's): Line and Circle go from where the cursor was to where it is let
// go, and Pen draws along the way. Shift's own release ends nothing, so
// sticky keys and several Shift presses make one line.
class CanvasKeyboard : public QObject {
    Q_OBJECT
public:
    CanvasKeyboard(QWidget& canvas, CanvasKeyboardActions actions);

    const KeyboardCursor& cursor() const { return m_cursor; }
    void setCursor(KeyboardCursor cursor);
    bool holding() const { return m_holding; }
    // Ends a gesture that Shift holds without letting it go: nothing is
    // drawn, as when a box or dialog opens during a drag with the mouse.
    void forgetHeld();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool isOwnKey(const QKeyEvent& key);
    bool keyPressed(const QKeyEvent& key);
    void click(std::int16_t button);
    void letGo();

    QWidget& m_canvas;
    CanvasKeyboardActions m_actions;
    KeyboardCursor m_cursor;
    bool m_holding = false;
};

}  // namespace whirlan::editor
