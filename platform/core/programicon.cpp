// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/programicon.h"

#include <QFile>

namespace whirlan::platform {

// Gathers the sizes found in the resources into one icon, which the theme lookup gets as its
// fallback.
QIcon programIcon(const QString& name)
{
    QIcon carried;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(name);
        // Sizes without a resource are skipped.
        if (QFile::exists(file))
            carried.addFile(file, QSize(size, size));
    }
    return QIcon::fromTheme(name, carried);
}

}  // namespace whirlan::platform
