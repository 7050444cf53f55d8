// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace whirlan::platform {

// Puts the application's style (the one Qt chose, or -style) behind a proxy
// that hands out the icon of a menu bar's extension button (shown only when
// the menus do not fit the bar) as one read when it is first drawn: a menu
// bar reads it as it is made, and that first read of an image loads every
// image format plugin of Qt, which a window's first frame need not wait for.
// Every other call goes to the style itself. For a window program to call
// once its application exists, before its first widget.
void useDeferredIconStyle();

}  // namespace whirlan::platform
