// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/offsets.h"

#include "platform/core/rawfile.h"
#include "platform/core/savefile.h"

#include <QFileInfo>

#include <array>
#include <cerrno>

namespace whirlan::editor {

namespace {

// Keeps the three colour offsets in a six-byte file, converting between signed 16-bit values and
// low-byte-first pairs. Start-up loading goes through the plain read and differs only when the
// file is missing. Copying a shipped file has to come before that load, since a load that creates
// the file leaves the copy nothing to do.
std::int16_t fromLittleEndian(std::uint8_t low, std::uint8_t high)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

}  // namespace

std::optional<platform::Failure> LoadOffsets(const QString& path, ColourOffsets& offsets)
{
    auto failure = readExistingOffsetsFile(path, offsets);
    // A first start creates the file, empty, so every later start finds it.
    if (failure && failure->number == ENOENT)
        return platform::saveFile(path, QByteArray(), platform::FileTail::Keep);
    return failure;
}

std::optional<platform::Failure> readExistingOffsetsFile(const QString& path, ColourOffsets& offsets)
{
    std::array<std::uint8_t, kOffsetsFileSize> bytes{};
    std::int64_t got = 0;
    // The targets are written only after a successful read, so a failure here leaves the caller's
    // offsets untouched.
    if (auto failure = platform::readFileStart(path, bytes.data(), kOffsetsFileSize, got))
        return failure;
    std::int16_t* const targets[] = {&offsets.GeneralOffset, &offsets.GreenOffset, &offsets.BlueOffset};
    for (std::size_t i = 0; i < 3; ++i) {
        // Only whole pairs count: with got = 3, GeneralOffset passes 2 <= 3, but GreenOffset fails
        // 4 <= 3 and keeps its value.
        if (static_cast<std::int64_t>(2 * i + 2) <= got)
            *targets[i] = fromLittleEndian(bytes[2 * i], bytes[2 * i + 1]);
    }
    return std::nullopt;
}

std::optional<platform::Failure> copyOffsetsFileIfMissing(const QString& path, const QString& from)
{
    if (from.isEmpty() || QFileInfo::exists(path))
        return std::nullopt;
    platform::RawFile file;
    if (auto failure = file.openForReading(from)) {
        // No source file means nothing to copy; any other failure to open it goes to the caller.
        if (failure->number == ENOENT)
            return std::nullopt;
        return failure;
    }
    QByteArray bytes;
    if (auto failure = file.readAll(bytes))
        return failure;
    return platform::saveFile(path, bytes, platform::FileTail::Drop);
}

std::optional<platform::Failure> SaveOffsets(const QString& path, const ColourOffsets& offsets)
{
    QByteArray bytes(kOffsetsFileSize, '\0');
    const std::int16_t values[] = {offsets.GeneralOffset, offsets.GreenOffset, offsets.BlueOffset};
    for (int i = 0; i < 3; ++i) {
        // Unsigned, so the shift brings in no sign bits: -2 becomes 0xFFFE, stored as FE then FF.
        const auto v = static_cast<std::uint16_t>(values[i]);
        bytes[2 * i] = static_cast<char>(v & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(v >> 8);
    }
    return platform::saveFile(path, bytes, platform::FileTail::Keep);
}

}  // namespace whirlan::editor
