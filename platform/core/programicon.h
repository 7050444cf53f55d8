// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace whirlan::platform {

// A program's window icon: the desktop theme's icon of that name where the
// theme has one (the installed icons), else the sizes the window library
// carries as resources under :/icons/<size>x<size>/<name>.png.
QIcon programIcon(const QString& name);

}  // namespace whirlan::platform
