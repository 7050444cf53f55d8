// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "displaysim/device.h"
#include "displaysim/line.h"
#include "displaysim/recording.h"

namespace whirlan::displaysim {

// Answers messages until a stop signal, a broken line or the planned drop,
// each reply when its time on the line has come. The received bytes go to
// the recording. Returns the exit status: 0, or 1 when the line failed.
int serve(const Line& line, Device& device, Recording& recording, long delayMs, long baud);

}  // namespace whirlan::displaysim
