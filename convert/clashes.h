// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/batch.h"

#include <QList>

namespace whirlan::convert {

// Refuses, before anything is written, every job that would write a file
// another job reads or writes: its output or dump is an input (its own or
// another job's), a file an earlier job writes, or its own output or dump.
// Files are compared as the files themselves (device and inode), so a second
// name through a symbolic or hard link, or a folder reached through a link,
// is the same file.
void refuseClashes(QList<Job>& jobs);

}  // namespace whirlan::convert
