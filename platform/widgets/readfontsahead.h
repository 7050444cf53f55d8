// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace whirlan::platform {

// Starts reading the system's font configuration (fontconfig's files and its
// caches of the installed fonts) on a thread of its own, for a window program
// to call before it creates its application: the reading then runs while the
// application connects to the display, instead of holding up the window's
// first text. Where the build has no fontconfig (Windows), both do nothing.
void readFontsAhead();
// Waits for that reading to end, before the first font is asked for, so that
// Qt's font database never reads the configuration at the same time. The
// program's end waits for it too, should it come first.
void waitForFontsReadAhead();

}  // namespace whirlan::platform
