// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace whirlan::platform {

// The folder that holds the running program.
QString programFolder();

// A file the program ships with: beside the program (the build tree, or a
// copy unpacked into one folder) or else in the installation's data folder
// (share/whirlan beside bin/). When neither holds it, the path beside the
// program, so the caller's rule for a missing file applies.
QString programDataFile(const QString& programFolder, const QString& fileName);

// Where a program keeps a small settings file that it reads at start-up and
// writes at exit.
struct SettingsFile {
    QString path;
    // The program folder's file, when path is the per-user one: path starts as
    // a copy of it while path does not exist yet. Empty otherwise.
    QString startsFrom;
};

// The program folder's file where this process can save it (the folder takes
// new files, and the file, if there is one, may be written); otherwise the one
// in userFolder, which is created for it, starting from the program folder's
// file. So a calibration shipped read-only beside an installed program is
// carried over, never silently replaced.
SettingsFile settingsFileIn(const QString& programFolder, const QString& userFolder, const QString& fileName);

// The same for the running program, with the per-user configuration folder
// (~/.config/<program>/ on Linux).
SettingsFile settingsFile(const QString& fileName);

}  // namespace whirlan::platform
