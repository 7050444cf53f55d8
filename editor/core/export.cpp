// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/export.h"

#include "platform/core/fileidentity.h"
#include "platform/core/savefile.h"

#include <cerrno>

namespace whirlan::editor {

namespace {

// A colour index above 8 has no ColorBits row: the lookup fails.
std::optional<std::uint8_t> colourBit(const ColorBitsTable& ColorBits, std::uint8_t colour,
                                      LedChannel channel)
{
    if (colour >= kColorBitsRows)
        return std::nullopt;
    return ColorBits[colour][static_cast<std::size_t>(channel)];
}

}  // namespace

ColorBitsTable makeColorBits()
{
    //            blue green red
    return {{{1, 1, 1},    // black
             {1, 1, 0},    // red
             {1, 0, 0},    // yellow
             {1, 0, 1},    // green
             {0, 0, 1},    // cyan
             {0, 1, 1},    // blue
             {0, 1, 0},    // magenta
             {0, 0, 0},    // white
             {0, 0, 0}}};  // never filled
}

int wrapSector(int sector)
{
    if (sector < 1)
        sector += kSectorCount;
    if (sector > kSectorCount)
        sector -= kSectorCount;
    if (sector < 1 || sector > kSectorCount)
        sector = ((sector - 1) % kSectorCount + kSectorCount) % kSectorCount + 1;
    return sector;
}

SamplingSectors samplingSectors(int column, const ColourOffsets& offsets)
{
    // Pg and Pb build on P0 before it is wrapped.
    const int P0 = column + offsets.GeneralOffset;
    return {wrapSector(P0), wrapSector(P0 + offsets.GreenOffset), wrapSector(P0 + offsets.BlueOffset)};
}

ExportData buildExport(const PointColorTable& PointColor, const ColourOffsets& offsets, DumpText dumpText)
{
    const bool withDump = dumpText == DumpText::Build;
    const ColorBitsTable ColorBits = makeColorBits();
    ExportData data;
    data.image = format::darkImage();
    if (withDump)
        data.dump.reserve(kColumnCount * 200);
    // A failed lookup counts as a 0 bit: that LED lit.
    const auto lit = [&](std::uint8_t colour, LedChannel channel) {
        return colourBit(ColorBits, colour, channel).value_or(0) == 0;
    };
    using format::LedColour;

    for (int i = 1; i <= kColumnCount; ++i) {
        const SamplingSectors s = samplingSectors(i, offsets);
        QByteArray text;
        if (withDump)
            text.reserve(2 * kLedRowCount);
        for (int q = kRingCount - 1; q >= 0; --q) {
            const std::uint8_t cB = PointColor[static_cast<std::size_t>(cellNumber(q, s.Pb))];
            const std::uint8_t c0 = PointColor[static_cast<std::size_t>(cellNumber(q, s.P0))];
            const std::uint8_t cG = PointColor[static_cast<std::size_t>(cellNumber(q, s.Pg))];
            // The red row samples the BlueOffset sector and the blue row the
            // unshifted one; stored images and built displays rely on this.
            format::setLit(data.image, i, format::ledRow(q, LedColour::Red), lit(cB, LedChannel::Red));
            format::setLit(data.image, i, format::ledRow(q, LedColour::Blue), lit(c0, LedChannel::Blue));
            format::setLit(data.image, i, format::ledRow(q, LedColour::Green), lit(cG, LedChannel::Green));
            if (!withDump)
                continue;
            // The dump prints other channels of the same three samples, and
            // drops the ring's three digits when any of them has no row.
            const auto dB = colourBit(ColorBits, cB, LedChannel::Blue);
            const auto d0 = colourBit(ColorBits, c0, LedChannel::Green);
            const auto dG = colourBit(ColorBits, cG, LedChannel::Red);
            if (dB && d0 && dG) {
                for (const std::uint8_t digit : {*dB, *d0, *dG}) {
                    text.append(' ');
                    text.append(static_cast<char>('0' + digit));
                }
            }
        }
        if (!withDump)
            continue;
        data.dump.append(' ');
        data.dump.append(QByteArray::number(i));
        data.dump.append(": ");
        data.dump.append(text);
        data.dump.append("\r\n");
    }

    return data;
}

ExportFailures writeExport(const QString& imagePath, const QString& dumpPath, const ExportData& data)
{
    ExportFailures failures;
    // Written after the dump, the image would take its place; it is refused
    // before either file is touched.
    if (platform::isSameFile(imagePath, dumpPath)) {
        failures.image = platform::failureFromErrno(EINVAL);
        return failures;
    }
    failures.dump = platform::saveFile(dumpPath, data.dump, platform::FileTail::Drop);
    failures.image = writeImage(imagePath, data.image);
    return failures;
}

std::optional<platform::Failure> writeImage(const QString& imagePath, const MemoryImage& image)
{
    const QByteArray bytes(reinterpret_cast<const char*>(image.data()), kMemoryImageSize);
    return platform::saveFile(imagePath, bytes, platform::FileTail::Keep);
}

}  // namespace whirlan::editor
