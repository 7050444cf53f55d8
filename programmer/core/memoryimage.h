// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "format/memoryimage.h"
#include "platform/core/failure.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace whirlan::programmer {

// The display's memory holds one memory image; the run writes it in blocks.
constexpr int kMemorySize = format::kMemoryImageSize;
constexpr int kBlockSize = 32;
constexpr int kBlockCount = kMemorySize / kBlockSize;
// What a byte that the file does not have counts as: every LED of it dark.
constexpr std::uint8_t kMissingByte = format::kDarkByte;

using format::MemoryImage;

// A memory image file as the loader takes it: its first kMemorySize bytes,
// with kMissingByte for those a shorter file does not have, so the preview and
// the run see the same image; and the file's length, up to kMemorySize + 1,
// for a warning about a file of another length.
struct ImageFile {
    MemoryImage image{};
    std::int64_t length = 0;
};

// Reads the file once, opened and closed here.
std::optional<platform::Failure> readImageFile(const QString& path, ImageFile& file);

// Bytes made into an image as a file's are (standard input's, for one).
ImageFile imageFromBytes(const QByteArray& bytes);

}  // namespace whirlan::programmer
