// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/besidewindow.h"

#include "platform/core/windowplacement.h"

#include <QScreen>
#include <QWidget>

namespace whirlan::editor {

namespace {

// The owner's windows on the screen besides `placed`: the display view, a
// dialog, the manual; not its menus or tooltips, which come and go.
QVector<QRect> openWindowsOf(const QWidget& owner, const QWidget& placed)
{
    QVector<QRect> open;
    for (const QWidget* window : owner.findChildren<QWidget*>()) {
        const Qt::WindowType type = window->windowType();
        if (window != &placed && window->isWindow() && window->isVisible() &&
            (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool))
            open.push_back(window->frameGeometry());
    }
    return open;
}

}  // namespace

void placeBeside(QWidget& window, const QWidget& owner, const QWidget& keepInSight)
{
    if (!owner.screen())
        return;
    // Sized as showing it would size it, or as it was sized before.
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    const QSize decoration = owner.frameGeometry().size() - owner.size();
    QRect inSight = owner.frameGeometry();
    if (&keepInSight != &owner) {
        const QRect visible = keepInSight.visibleRegion().boundingRect();
        const QRect shown = visible.isEmpty() ? keepInSight.rect() : visible;
        inSight = QRect(keepInSight.mapToGlobal(shown.topLeft()), shown.size());
    }
    window.move(platform::placeBeside(window.size() + decoration, inSight,
                                      owner.screen()->availableGeometry(), openWindowsOf(owner, window)));
}

}  // namespace whirlan::editor
