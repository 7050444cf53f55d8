// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace whirlan::platform {

// The memory the system can give now without swapping, in bytes: Linux's
// MemAvailable, Windows' available physical memory, else the free pages; a
// very large figure where none of them can be told, so nothing waits on it.
std::int64_t availableMemory();

}  // namespace whirlan::platform
