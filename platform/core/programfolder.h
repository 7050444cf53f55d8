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

// The installation's copy of a document (share/doc/whirlan beside bin/), or
// an empty string where the program does not run from an installation that
// holds it.
QString installedDocument(const QString& programFolder, const QString& fileName);

// The file beside the programs of a build tree that names the source tree
// the build was made from (one line). Only a build makes it; nothing installs
// it, so an installed program never looks into a source or build folder.
inline constexpr char kSourceTreeFileName[] = "source-tree.txt";

// The maker's manual, docs/manual.md with its pictures beside it, for a
// program in programFolder: the installation's (share/doc/whirlan/docs/
// beside bin/), the one in a docs/ folder beside the program (a folder it
// was unpacked or installed into on Windows), or in a build tree the source
// tree's. Empty when there is none.
QString manualFile(const QString& programFolder);

// Where a program keeps a small settings file that it reads at start-up and
// writes at exit.
struct SettingsFile {
    QString path;
    // The shipped file (programDataFile), when path is the per-user one: path
    // starts as a copy of it while path does not exist yet. Empty otherwise.
    QString startsFrom;
};

// A program that runs from a folder holding its own data beside it (dataFile,
// one of the files it ships with, is there: the build tree, a folder it was
// unpacked into) keeps the file in that folder where this process can save it
// there (the folder takes new files, and the file, if there is one, may be
// written), unless Windows' installer put it there (uninstall.exe is beside
// it). Everywhere else the file is the one in userFolder, which is made
// for it, starting from the shipped file: an installed program (its data in
// share/whirlan/) never writes into its bin/ folder, even where it could, and
// a calibration shipped read-only is carried over, never silently replaced.
SettingsFile settingsFileIn(const QString& programFolder, const QString& userFolder, const QString& fileName,
                            const QString& dataFile);

// The same for the running program, with the per-user configuration folder
// (~/.config/<program>/ on Linux).
SettingsFile settingsFile(const QString& fileName, const QString& dataFile);

}  // namespace whirlan::platform
