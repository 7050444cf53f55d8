// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/besidewindow.h"

#include "platform/core/windowplacement.h"

#include <QScreen>
#include <QWidget>

namespace whirlan::editor {

void placeBeside(QWidget& dialog, const QWidget& owner, const QWidget& keepInSight)
{
    if (!owner.screen())
        return;
    dialog.adjustSize();
    const QSize decoration = owner.frameGeometry().size() - owner.size();
    const QRect visible = keepInSight.visibleRegion().boundingRect();
    const QRect inSight = visible.isEmpty() ? keepInSight.rect() : visible;
    dialog.move(platform::placeBeside(dialog.size() + decoration,
                                      QRect(keepInSight.mapToGlobal(inSight.topLeft()), inSight.size()),
                                      owner.screen()->availableGeometry()));
}

}  // namespace whirlan::editor
