#pragma once

#include "platform/failure.h"
#include "editor/model.h"

#include <QString>
#include <optional>

namespace whirlan {

// A project file holds cells 1..8192 of the picture, one byte each, in cell
// order: the byte at offset n - 1 is cell n. No header, no length.
inline constexpr int kProjectFileSize = kCellCount;

// Reads the first 8192 bytes of the file into cells 1..8192 without a range
// test. A missing file is created empty, a read-only one is read. Cells beyond
// the end of a short file keep their values, so a new or short file never
// wipes the user's picture.
std::optional<platform::Failure> readProjectFile(const QString& path, PointColorTable& PointColor);

// Writes cells 1..8192 from the file's first byte on; the file is created
// when missing and never truncated, so a longer file keeps its tail.
std::optional<platform::Failure> writeProjectFile(const QString& path, const PointColorTable& PointColor);

// The name part of path as the file system lists it (the listed spelling on a
// system that ignores case); the plain name part when no entry is listed.
QString listedFileName(const QString& path);

}  // namespace whirlan
