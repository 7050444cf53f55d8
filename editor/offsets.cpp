/*
 * Loads and saves the three colour offsets as consecutive 16-bit little-endian values in the order
 * general, green, blue. LoadOffsets and SaveOffsets must keep the same order and byte layout, or
 * saved files would read back wrongly. Both return a failure from the first file step that goes
 * wrong, and nullopt on success.
 */
#include "editor/offsets.h"

#include "platform/rawfile.h"

#include <array>

namespace whirlan {

namespace {

std::int16_t fromLittleEndian(std::uint8_t low, std::uint8_t high)
{
    // Bytes 0xFE, 0xFF join to 65534, which becomes -2 as a signed value.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

}  // namespace

std::optional<platform::Failure> LoadOffsets(const QString& path, ColourOffsets& offsets)
{
    platform::RawFile file;
    if (!file.openForUpdate(path))
        return file.lastFailure();
    std::array<std::uint8_t, kOffsetsFileSize> bytes{};
    const std::int64_t got = file.read(bytes.data(), kOffsetsFileSize);
    if (got < 0)
        return file.lastFailure();
    std::int16_t* const targets[] = {&offsets.GeneralOffset, &offsets.GreenOffset, &offsets.BlueOffset};
    for (std::size_t i = 0; i < 3; ++i) {
        // A short file sets only the offsets it holds in full: with 3 bytes read, GeneralOffset
        // changes and the other two keep the caller's values.
        if (static_cast<std::int64_t>(2 * i + 2) <= got)
            *targets[i] = fromLittleEndian(bytes[2 * i], bytes[2 * i + 1]);
    }
    // By now the offsets are already updated, even if closing fails.
    if (!file.close())
        return file.lastFailure();
    return std::nullopt;
}

std::optional<platform::Failure> SaveOffsets(const QString& path, const ColourOffsets& offsets)
{
    std::array<std::uint8_t, kOffsetsFileSize> bytes{};
    const std::int16_t values[] = {offsets.GeneralOffset, offsets.GreenOffset, offsets.BlueOffset};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto v = static_cast<std::uint16_t>(values[i]);
        bytes[2 * i] = static_cast<std::uint8_t>(v & 0xFF);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    platform::RawFile file;
    if (!file.openForUpdate(path))
        return file.lastFailure();
    if (!file.write(bytes.data(), kOffsetsFileSize))
        return file.lastFailure();
    if (!file.close())
        return file.lastFailure();
    return std::nullopt;
}

}  // namespace whirlan
