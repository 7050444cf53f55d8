// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "format/memoryimage.h"
#include "platform/core/failure.h"

#include <array>
#include <cstdint>
#include <optional>

namespace whirlan::platform {
class RawFile;
}

namespace whirlan::programmer {

// The display's memory holds one memory image; the run writes it in blocks.
constexpr int kMemorySize = format::kMemoryImageSize;
constexpr int kBlockSize = 32;
constexpr int kBlockCount = kMemorySize / kBlockSize;
// What a byte that the file does not have counts as: every LED of it dark.
constexpr std::uint8_t kMissingByte = format::kDarkByte;

using format::MemoryImage;

// Reads the next `size` bytes of the image. A file that ends early is filled up
// with kMissingByte, so the preview and the run see the same image.
std::optional<platform::Failure> readImageBytes(platform::RawFile& file, std::uint8_t* out, int size);

}  // namespace whirlan::programmer
