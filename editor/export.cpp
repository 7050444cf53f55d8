#include "export.h"

#include "rawfile.h"

namespace whirlan {

namespace {

// Matrix rows and columns are 0-based here: row 0 is LED row 1.
using LedMatrix = std::array<std::array<std::uint8_t, kLedRowCount>, kColumnCount>;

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

ExportData buildExport(const PointColorTable& PointColor, const ColourOffsets& offsets)
{
    const ColorBitsTable ColorBits = makeColorBits();
    LedMatrix matrix{};
    ExportData data;
    data.dump.reserve(kColumnCount * 200);

    for (int i = 1; i <= kColumnCount; ++i) {
        const SamplingSectors s = samplingSectors(i, offsets);
        auto& column = matrix[static_cast<std::size_t>(i - 1)];
        QByteArray text;
        text.reserve(2 * kLedRowCount);
        for (int q = kRingCount - 1; q >= 0; --q) {
            const auto r = static_cast<std::size_t>(3 * (kRingCount - 1 - q));
            const std::uint8_t cB = PointColor[static_cast<std::size_t>(cellNumber(q, s.Pb))];
            const std::uint8_t c0 = PointColor[static_cast<std::size_t>(cellNumber(q, s.P0))];
            const std::uint8_t cG = PointColor[static_cast<std::size_t>(cellNumber(q, s.Pg))];
            // The red row samples the BlueOffset sector and the blue row the
            // unshifted one; stored images and built displays rely on this.
            // A failed lookup leaves its row at 0, that LED lit.
            column[r] = colourBit(ColorBits, cB, LedChannel::Red).value_or(0);
            column[r + 1] = colourBit(ColorBits, c0, LedChannel::Blue).value_or(0);
            column[r + 2] = colourBit(ColorBits, cG, LedChannel::Green).value_or(0);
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
        data.dump.append(' ');
        data.dump.append(QByteArray::number(i));
        data.dump.append(": ");
        data.dump.append(text);
        data.dump.append("\r\n");
    }

    std::size_t at = 0;
    for (const auto& column : matrix) {
        for (std::size_t k = 0; k < kBytesPerColumn; ++k) {
            std::uint8_t byte = 0;
            for (std::size_t j = 0; j < 8; ++j)
                byte = static_cast<std::uint8_t>(byte | (column[8 * k + j] << (7 - j)));
            data.image[at++] = byte;
        }
    }
    return data;
}

ExportFailures writeExport(const QString& imagePath, const QString& dumpPath, const ExportData& data)
{
    ExportFailures failures;
    platform::RawFile image;
    if (!image.openForUpdate(imagePath))
        failures.image = image.lastFailure();
    platform::RawFile dump;
    if (!dump.openForReplacing(dumpPath))
        failures.dump = dump.lastFailure();

    if (dump.isOpen() && !dump.write(data.dump.constData(), data.dump.size()))
        failures.dump = dump.lastFailure();
    if (image.isOpen() && !image.write(data.image.data(), kMemoryImageSize))
        failures.image = image.lastFailure();

    if (!dump.close() && !failures.dump)
        failures.dump = dump.lastFailure();
    if (!image.close() && !failures.image)
        failures.image = image.lastFailure();
    return failures;
}

}  // namespace whirlan
