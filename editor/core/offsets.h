// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/failure.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace whirlan::editor {

// The three angular offsets, in sectors (1/256 of a turn), that the export
// applies when it samples the picture for the LEDs.
struct ColourOffsets {
    std::int16_t GeneralOffset = 0;
    std::int16_t GreenOffset = 0;
    std::int16_t BlueOffset = 0;
};

inline bool operator==(const ColourOffsets& a, const ColourOffsets& b)
{
    return a.GeneralOffset == b.GeneralOffset && a.GreenOffset == b.GreenOffset &&
           a.BlueOffset == b.BlueOffset;
}
inline bool operator!=(const ColourOffsets& a, const ColourOffsets& b)
{
    return !(a == b);
}

// The ranges the "Appearance Setup" dialog allows. A foreign offsets file may
// hold anything else; such values are kept as they are.
inline constexpr int kGeneralOffsetMin = -127;
inline constexpr int kGeneralOffsetMax = 128;
inline constexpr int kColourOffsetMin = -50;
inline constexpr int kColourOffsetMax = 50;

// The offsets file: GeneralOffset, GreenOffset, BlueOffset, each 16-bit two's
// complement, least significant byte first; nothing else.
inline constexpr int kOffsetsFileSize = 6;

// Reads the offsets that an existing file holds; an offset whose two bytes lie
// (even partly) beyond the file's end keeps its value. On a failure the
// offsets read so far keep their new values.
std::optional<platform::Failure> readExistingOffsetsFile(const QString& path, ColourOffsets& offsets);

// The same at start-up, where a missing file is created empty.
std::optional<platform::Failure> LoadOffsets(const QString& path, ColourOffsets& offsets);

// A per-user offsets file that does not exist yet starts as a copy of the
// program folder's file (from), so a shipped calibration that cannot be
// written is carried over instead of being replaced by zeros. Nothing happens
// when path exists, when from is empty or when there is no file to copy; a
// from that cannot be read is a failure.
std::optional<platform::Failure> copyOffsetsFileIfMissing(const QString& path, const QString& from);

// Rewrites the first six bytes of the file; bytes after them stay as they are,
// and the previous file stays whole unless the new one is complete.
std::optional<platform::Failure> SaveOffsets(const QString& path, const ColourOffsets& offsets);

}  // namespace whirlan::editor
