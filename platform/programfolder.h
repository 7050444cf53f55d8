#pragma once

#include <QString>

namespace platform {

// The folder that holds the running program.
QString programFolder();

// A file the program ships with: beside the program (the build tree, or a
// copy unpacked into one folder) or else in the installation's data folder
// (share/whirlan beside bin/). When neither holds it, the path beside the
// program, so the caller's rule for a missing file applies.
QString programDataFile(const QString& programFolder, const QString& fileName);

// Where a program keeps a small settings file: its own folder when that can be
// written, else the per-user configuration folder (an installed copy).
QString settingsFilePath(const QString& fileName);

}  // namespace platform
