#pragma once

#include <QString>

namespace platform {

// The folder that holds the running program.
QString programFolder();

// Where a program keeps a small settings file: its own folder when that can be
// written, else the per-user configuration folder (an installed copy).
QString settingsFilePath(const QString& fileName);

}  // namespace platform
