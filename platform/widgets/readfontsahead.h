// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace whirlan::platform {

// Starts reading the system's font configuration (fontconfig's files and its
// caches of the installed fonts) on a thread of its own, to be called first
// thing in a window program's main: the reading then runs while the
// application connects to the display, instead of holding up the window's
// first text. Qt's font database takes the configuration read here, or reads
// it itself when it comes first. Where the build has no fontconfig (Windows),
// it does nothing.
void readFontsAhead();

}  // namespace whirlan::platform
