// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/geometry.h"
#include "editor/window/window.h"

#include <QTest>
#include <QWidget>

#include <memory>

// Mouse gestures on the editor canvas, in canvas pixels, once the window is up.
struct Gestures {
    const std::unique_ptr<whirlan::editor::EditorWindow>& window;

    QWidget* canvas() const { return window->findChild<QWidget*>(QStringLiteral("canvas")); }
    QPoint at(int x, int y) const { return canvas()->contentsRect().topLeft() + QPoint(x, y); }
    QPoint at(const whirlan::editor::PixelPos& p) const { return at(p.X, p.Y); }
    void press(Qt::MouseButton b, QPoint p) const { QTest::mousePress(canvas(), b, {}, p); }
    void move(QPoint p) const { QTest::mouseMove(canvas(), p); }
    void release(Qt::MouseButton b, QPoint p) const { QTest::mouseRelease(canvas(), b, {}, p); }
};
