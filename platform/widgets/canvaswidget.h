// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/canvas.h"

#include <QFrame>

class QPainter;

#include <cstdint>
#include <optional>

namespace whirlan::platform {

// The button codes of platform/core/mousebuttons.h; during a move the sum of
// the buttons held.
std::int16_t buttonCode(Qt::MouseButton button);
std::int16_t buttonCodeSum(Qt::MouseButtons buttons);

// A widget that shows a Canvas and repaints itself from the kept image. The
// canvas covers the widget's contents rectangle (inside its frame, if any) and
// follows its size. Mouse events come out in canvas pixels with button codes.
class CanvasWidget : public QFrame {
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    Canvas& canvas() { return m_canvas; }
    const Canvas& canvas() const { return m_canvas; }

    // Keeps the canvas at this size in canvas pixels whatever the widget's
    // size (the widget may be larger, to hold what lies over the canvas);
    // beyond it the widget shows the canvas's background colour. Without
    // it, the canvas follows the widget's contents.
    void setCanvasSize(QSize size);
    // Shows the canvas this many times as large, drawn at as many times the
    // device pixels, so it stays crisp; sizes, positions and the mouse stay
    // in canvas pixels.
    void setZoom(int zoom);
    int zoom() const { return m_zoom; }
    // Marks the dot centred at this canvas pixel (the keyboard's cursor) with
    // a dotted square while the canvas has the focus; none without one.
    void setMarkedDot(std::optional<QPoint> centre);

    // The window has lost the mouse (a dialog opens and takes the release):
    // the buttons held on the canvas are forgotten, their releases will not
    // come here, and mouseLost() tells so when any was held. The canvas does
    // the same itself when its window is deactivated or it is hidden.
    void forgetHeldButtons();

signals:
    // The screen's pixel ratio changed (the window moved to another screen,
    // say): the canvas is kept at the new one from now on and shows its
    // drawing enlarged until it is drawn again.
    void deviceScaleChanged();
    void mousePressed(std::int16_t button, float x, float y);
    void mouseMoved(std::int16_t buttons, float x, float y);
    void mouseReleased(std::int16_t button, float x, float y);
    void mouseLost();
    // Where the pointer is over the canvas, with or without a button held
    // (sent on hover only while mouse tracking is on), and that it has left.
    void pointerMoved(float x, float y);
    void pointerLeft();

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Keeps the canvas at the screen's device pixels times the zoom: the
    // ratio rounded to a whole number, so that every design pixel is a whole
    // block of them.
    void followScreen();
    QPointF canvasPoint(const QMouseEvent* event) const;
    void paintMarkedDot(QPainter& p) const;
    bool pressIsOwn(const QMouseEvent* event);

    Canvas m_canvas;
    QSize m_fixedCanvasSize;  // invalid while the canvas follows the widget
    int m_zoom = 1;
    std::optional<QPoint> m_markedDot;
    bool m_repaintPending = false;
    // The buttons pressed on the canvas itself and still held. A press on a
    // control over the canvas that the control passes over (the right button
    // on a push button, say) comes up to the canvas too; it, and the moves
    // and the release after it, are no gesture on the canvas.
    Qt::MouseButtons m_ownButtons;
};

}  // namespace whirlan::platform
