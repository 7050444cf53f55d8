// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/userdialogs.h"

#include <QStringList>

namespace whirlan::platform {

QString qtFilterFromDesign(const QString& designFilter)
{
    const int bar = designFilter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return designFilter;
    const QString description = designFilter.left(bar);
    QStringList patterns = designFilter.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

}  // namespace whirlan::platform
