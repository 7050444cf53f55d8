// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace whirlan::platform {

// Whether two paths name one file, also through symbolic or hard links. A name
// that does not exist yet counts by its folder and its own name.
bool isSameFile(const QString& first, const QString& second);

}  // namespace whirlan::platform
