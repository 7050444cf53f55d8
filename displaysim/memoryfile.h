// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "displaysim/device.h"

#include <string>

// The files that hold the simulator's memory. Like the programs' own files
// they are opened without ever waiting: a FIFO, a device or a folder is
// refused with its reason, so no name can freeze the simulator before its
// line exists. Failures are said on standard error.
namespace whirlan::displaysim {

// Fills the memory from a regular file (--load); the bytes a shorter file
// lacks are 0xFF. False after saying why.
bool loadMemory(const std::string& path, Memory& memory);

// Whether the memory can be dumped at path (--dump): nothing there yet or a
// regular file, also at the end of symbolic links. False after saying why.
bool canDumpAt(const std::string& path);

// Writes the memory to path, through its links to the file they name (the
// links stay), under a temporary name first, so a reader never sees half a
// dump.
void dumpMemory(const std::string& path, const Memory& memory);

}  // namespace whirlan::displaysim
