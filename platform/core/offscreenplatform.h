// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace whirlan::platform {

// Makes the application that is created next run on Qt's offscreen
// platform, whatever the session offers: no window is ever shown, no display
// is needed, and pictures are drawn alike everywhere. Call it first in main.
void useOffscreenPlatform();

}  // namespace whirlan::platform
