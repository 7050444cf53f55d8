#pragma once

#include <array>
#include <cstdint>

namespace platform {
class RawFile;
}

namespace programmer {

// The display's memory and the .BIN file that holds its image: 256 columns of
// 12 bytes; a 0 bit lights an LED.
constexpr int kMemorySize = 3072;
constexpr int kBytesPerColumn = 12;
constexpr int kBlockSize = 32;
constexpr int kBlockCount = kMemorySize / kBlockSize;
// What a byte that the file does not have counts as: every LED of it dark.
constexpr std::uint8_t kMissingByte = 0xFF;

using MemoryImage = std::array<std::uint8_t, kMemorySize>;

// Reads the next `size` bytes of the image. A file that ends early is filled up
// with kMissingByte, so the preview and the run see the same image. Returns
// false when reading fails (the failure is in file.lastFailure()).
bool readImageBytes(platform::RawFile& file, std::uint8_t* out, int size);

}  // namespace programmer
