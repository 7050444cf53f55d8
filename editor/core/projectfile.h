// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/model.h"
#include "platform/core/failure.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace whirlan::editor {

// A project file holds cells 1..8192 of the picture, one byte each, in cell
// order: the byte at offset n - 1 is cell n. No header, no length.
inline constexpr int kProjectFileSize = kCellCount;
// The suffix of a project file's name, without its dot.
inline const QString kProjectSuffix = QStringLiteral("pov");

// The file's content for a picture: cells 1..8192, one byte each.
QByteArray projectFileBytes(const PointColorTable& PointColor);

// Reads the first 8192 bytes of an existing file into cells 1..8192 without a
// range test; a file that may only be read is read all the same. Cells that a
// short file does not hold become 0, so the picture is the file's content and
// nothing of the one before. On a failure no cell changes.
std::optional<platform::Failure> readProjectFile(const QString& path, PointColorTable& PointColor);

// Writes cells 1..8192 as the file's first 8192 bytes; a longer file keeps its
// tail. The previous file stays as it was unless the new one is complete.
std::optional<platform::Failure> writeProjectFile(const QString& path, const PointColorTable& PointColor);

// The name part of path as the file system lists it (the listed spelling on a
// system that ignores case); the plain name part when no entry is listed.
QString listedFileName(const QString& path);

}  // namespace whirlan::editor
