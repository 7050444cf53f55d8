// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/model.h"
#include "editor/core/offsets.h"
#include "format/memoryimage.h"
#include "platform/core/failure.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace whirlan::editor {

// LED channels as ColorBits indexes them.
enum class LedChannel : std::size_t { Blue = 0, Green = 1, Red = 2 };

// For each colour index 0..8 the state of the blue, green and red LED:
// 1 off, 0 lit (the LEDs are driven active low). Row 8 stays 0, so colour
// index 8 lights all three.
inline constexpr std::size_t kColorBitsRows = 9;
using ColorBitsTable = std::array<std::array<std::uint8_t, 3>, kColorBitsRows>;
ColorBitsTable makeColorBits();

// The layout of the memory image lives with the format both programs share.
using format::kBytesPerColumn;
using format::kColumnCount;
using format::kLedRowCount;
using format::kMemoryImageSize;
using format::MemoryImage;

// The dump is written in the current working folder under this name.
inline const QString kDumpFileName = QStringLiteral("debug.txt");

// The sectors that column i samples: P0 for the blue LEDs, Pg for the green,
// Pb for the red ones, each wrapped into 1..256.
struct SamplingSectors {
    int P0 = 0;
    int Pg = 0;
    int Pb = 0;
};
SamplingSectors samplingSectors(int column, const ColourOffsets& offsets);

// One wrap step (add 256 below 1, then take 256 off above 256) brings every
// sum of in-range offsets into 1..256. A sum that is still outside, from
// offsets that a foreign offsets file brought in, is reduced modulo 256.
int wrapSector(int sector);

struct ExportData {
    MemoryImage image{};
    // "debug.txt" as it is written: 256 lines ended by CR LF.
    QByteArray dump;
};

// Whether the text of "debug.txt" is made too: only where one is written, as
// it costs about half the time of an export.
enum class DumpText { Build, Leave };

// Samples the picture for every column and LED and packs the image; builds
// the dump beside it unless told not to. Reads cells 1..8192 only.
ExportData buildExport(const PointColorTable& PointColor, const ColourOffsets& offsets,
                       DumpText dumpText = DumpText::Build);

// What went wrong while writing; each file is written as far as it can be,
// whatever happened to the other.
struct ExportFailures {
    std::optional<platform::Failure> image;
    std::optional<platform::Failure> dump;
};

// Replaces dumpPath with the dump, then writes the image as the first 3072
// bytes of imagePath (a longer file keeps its tail); the dump is complete
// before the first byte of the image goes out. Each file is replaced only
// when its new content is complete. An imagePath that names the dump's file
// (also through a link) is refused with EINVAL before anything is written.
ExportFailures writeExport(const QString& imagePath, const QString& dumpPath, const ExportData& data);

// The image alone as the first 3072 bytes of imagePath, as writeExport
// writes it.
std::optional<platform::Failure> writeImage(const QString& imagePath, const MemoryImage& image);

}  // namespace whirlan::editor
