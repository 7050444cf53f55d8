// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/canvaswidget.h"

#include "platform/core/colour.h"
#include "platform/core/mousebuttons.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace whirlan::platform {

std::int16_t buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return kLeftButton;
    case Qt::RightButton:
        return kRightButton;
    case Qt::MiddleButton:
        return kMiddleButton;
    default:
        return kNoButton;
    }
}

std::int16_t buttonCodeSum(Qt::MouseButtons buttons)
{
    std::int16_t sum = 0;
    if (buttons & Qt::LeftButton)
        sum += kLeftButton;
    if (buttons & Qt::RightButton)
        sum += kRightButton;
    if (buttons & Qt::MiddleButton)
        sum += kMiddleButton;
    return sum;
}

CanvasWidget::CanvasWidget(QWidget* parent) : QFrame(parent), m_canvas(1, 1, 0)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Canvas changes arrive in bursts of thousands; one repaint covers them all.
    m_canvas.setChangedHook([this] {
        if (!m_repaintPending) {
            m_repaintPending = true;
            update();
        }
    });
}

void CanvasWidget::forgetHeldButtons()
{
    if (!m_ownButtons)
        return;
    m_ownButtons = {};
    emit mouseLost();
}

namespace {

// Beyond this many device pixels per canvas pixel the canvas is drawn at a
// whole fraction of the scale and enlarged block by block: a zoomed canvas on
// a high-resolution screen would otherwise take hundreds of megabytes.
constexpr int kMostDrawnScale = 4;

// The largest whole part of the scale, at most kMostDrawnScale, that divides it.
int drawnScale(int scale)
{
    for (int drawn = std::min(scale, kMostDrawnScale); drawn > 1; --drawn)
        if (scale % drawn == 0)
            return drawn;
    return 1;
}

}  // namespace

void CanvasWidget::setCanvasSize(QSize size)
{
    m_fixedCanvasSize = size;
    if (size.isValid() && (size.width() != m_canvas.width() || size.height() != m_canvas.height()))
        m_canvas.resize(size.width(), size.height());
}

void CanvasWidget::setZoom(int zoom)
{
    m_zoom = std::max(1, zoom);
    update();
    followScreen();
}

void CanvasWidget::followScreen()
{
    const int scale = drawnScale(std::max(1, qRound(devicePixelRatioF())) * m_zoom);
    if (scale == m_canvas.deviceScale())
        return;
    m_canvas.setDeviceScale(scale);
    emit deviceScaleChanged();
}

bool CanvasWidget::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        forgetHeldButtons();
    if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)
        followScreen();
    return QFrame::event(event);
}

void CanvasWidget::hideEvent(QHideEvent* event)
{
    forgetHeldButtons();
    QFrame::hideEvent(event);
}

void CanvasWidget::leaveEvent(QEvent* event)
{
    emit pointerLeft();
    QFrame::leaveEvent(event);
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    // A ratio that changed without a screen change (the desktop's scale set
    // anew) shows here first.
    followScreen();
    m_repaintPending = false;
    QFrame::paintEvent(event);
    QPainter p(this);
    const QImage& screen = m_canvas.screenImage();
    const QRect inner = contentsRect();
    const QRect shown(inner.topLeft(), QSize(m_canvas.width(), m_canvas.height()) * m_zoom);
    // Between whole ratios (1.5) the device pixels do not fall on the
    // canvas's: the blocks are blended rather than dropped or doubled unevenly.
    const double enlargement = devicePixelRatioF() * m_zoom / screen.devicePixelRatio();
    if (enlargement != std::floor(enlargement))
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_zoom == 1 && enlargement == 1)
        p.drawImage(shown.topLeft(), screen);
    else
        p.drawImage(shown, screen);
    const QRegion beyond = QRegion(inner).subtracted(shown);
    if (!beyond.isEmpty()) {
        p.setClipRegion(beyond);
        p.fillRect(inner, QColor::fromRgb(rgbFromBgr(m_canvas.backgroundColour())));
    }
    paintMarkedDot(p);
}

void CanvasWidget::setMarkedDot(std::optional<QPoint> centre)
{
    if (centre == m_markedDot)
        return;
    m_markedDot = centre;
    update();
}

// A dotted square just outside the dot's 8 x 8 box, in white and black so
// that it shows on every colour, at the zoom's size.
void CanvasWidget::paintMarkedDot(QPainter& p) const
{
    if (!m_markedDot || !hasFocus())
        return;
    p.setClipping(false);
    const QPointF corner = (QPointF(*m_markedDot) - QPointF(5.5, 5.5)) * m_zoom;
    const QRectF box(corner + QPointF(contentsRect().topLeft()), QSizeF(11, 11) * m_zoom);
    p.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    p.drawRect(box);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(box);
}

void CanvasWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (m_fixedCanvasSize.isValid())
        return;
    const QRect inner = contentsRect();
    if (inner.width() != m_canvas.width() || inner.height() != m_canvas.height())
        m_canvas.resize(inner.width(), inner.height());
}

QPointF CanvasWidget::canvasPoint(const QMouseEvent* event) const
{
    const QPointF p = (event->position() - QPointF(contentsRect().topLeft())) / m_zoom;
    // Mouse positions are whole canvas pixels.
    return QPointF(std::floor(p.x()), std::floor(p.y()));
}

bool CanvasWidget::pressIsOwn(const QMouseEvent* event)
{
    // Buttons let go of where the canvas did not see it no longer count.
    m_ownButtons &= event->buttons();
    // While a button pressed on the canvas is held, the canvas has the mouse
    // and every further press is its own, wherever the pointer is.
    if (m_ownButtons & ~event->button())
        return true;
    // A first press is the canvas's own when no control lies under the
    // pointer; with another button held, some control has the mouse.
    return event->buttons() == event->button() && childAt(event->position().toPoint()) == nullptr;
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    if (!pressIsOwn(event)) {
        event->ignore();
        return;
    }
    m_ownButtons |= event->button();
    const QPointF p = canvasPoint(event);
    emit mousePressed(buttonCode(event->button()), float(p.x()), float(p.y()));
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = canvasPoint(event);
    emit pointerMoved(float(p.x()), float(p.y()));
    m_ownButtons &= event->buttons();
    if (!m_ownButtons) {
        event->ignore();
        return;
    }
    emit mouseMoved(buttonCodeSum(event->buttons()), float(p.x()), float(p.y()));
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!(m_ownButtons & event->button())) {
        event->ignore();
        return;
    }
    m_ownButtons &= ~event->button();
    const QPointF p = canvasPoint(event);
    emit mouseReleased(buttonCode(event->button()), float(p.x()), float(p.y()));
}

}  // namespace whirlan::platform
