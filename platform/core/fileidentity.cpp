// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/fileidentity.h"

#include "platform/core/filecalls.h"

namespace whirlan::platform {

bool isSameFile(const QString& first, const QString& second)
{
    bool known = false;
    const bool same = filecalls::sameFileNumbers(first, second, known);
    if (known)
        return same;
#ifdef _WIN32
    return filecalls::resolvedPath(first).compare(filecalls::resolvedPath(second), Qt::CaseInsensitive) == 0;
#else
    return filecalls::resolvedPath(first) == filecalls::resolvedPath(second);
#endif
}

}  // namespace whirlan::platform
