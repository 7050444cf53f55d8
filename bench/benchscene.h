// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/redraw.h"

#include <QColor>
#include <QImage>
#include <QString>

// A shown 1024 x 768 photograph over the shipped backdrop, stretched by the
// start placement: what the benches redraw over when tracing.
inline whirlan::editor::PhotoLayer shownPhotograph()
{
    whirlan::editor::PhotoLayer photo;
    photo.shown = true;
    photo.backdropFile = QString::fromUtf8(WHIRLAN_RESOURCES_DIR "/whitebmp.bmp");
    photo.photograph = QImage(1024, 768, QImage::Format_RGB32);
    photo.photograph.fill(QColor(90, 160, 40));
    return photo;
}
