// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace whirlan::platform {

// The command line of a program that takes every argument as its own (Qt
// takes none of them: -platform, -style), the program's name first. On Linux
// these are the bytes of argv as names (nameFromSystem); on Windows the wide
// command line that Qt's own arguments() reads, since argv holds the names in
// the ANSI code page, which cannot spell "фото.jpg" or "写真.bmp" on most
// systems.
QStringList programArguments(int argc, char** argv);

}  // namespace whirlan::platform
