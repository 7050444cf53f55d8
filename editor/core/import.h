// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/model.h"
#include "editor/core/offsets.h"
#include "format/memoryimage.h"

namespace whirlan::editor {

// The picture that exports to the image with these offsets: the export run
// backwards. Whatever the offsets, the 256 columns sample every sector of a
// ring exactly once for each of the three LEDs, and colours 0 to 7 light the
// eight combinations of those LEDs, so every image comes from exactly one
// picture of colours 0 to 7. Colour 8 and anything above it light all three
// LEDs, as white does, and come back as white.
PointColorTable pictureFromImage(const format::MemoryImage& image, const ColourOffsets& offsets);

}  // namespace whirlan::editor
