// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/picturefile.h"

#include "platform/core/keptbytes.h"
#include "platform/core/nearestsampling.h"
#include "platform/core/picturelayout.h"
#include "platform/core/pngdecoder.h"
#include "platform/core/rawfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace whirlan::platform {

namespace {

// The size the decoder is asked for: the whole picture, or the smallest
// eighth of it that is still at least what can be drawn of each side.
QSize decodedSize(QSize full, QSize drawnAtMost)
{
    // Without a known picture size or a drawing size there is nothing to scale by, so the caller
    // sees an unchanged size and sets no scaling.
    if (!full.isValid() || !drawnAtMost.isValid())
        return full;
    const auto eighths = [](std::int64_t side, int m) { return (side * m + 7) / 8; };
    // The first eighth that covers both sides wins. For 8000 x 6000 drawn at most 1920 x 1080, one
    // eighth gives 1000 x 750, too narrow, and two eighths give 2000 x 1500, which is taken. A
    // side already smaller than its drawing size only passes at an eighth that rounds up to its
    // full length.
    for (int m = 1; m < 8; ++m) {
        if (eighths(full.width(), m) >= std::min(full.width(), drawnAtMost.width()) &&
            eighths(full.height(), m) >= std::min(full.height(), drawnAtMost.height()))
            return QSize(int(eighths(full.width(), m)), int(eighths(full.height(), m)));
    }
    return full;
}

// What a decoding holds at most, and at what size it decodes.
struct DecodingPlan {
    QSize full;
    QSize decoded;
    std::int64_t memory = 0;
};

std::int64_t pictureBytes(QSize size, QImage::Format format)
{
    const int depth = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return (std::int64_t(size.width()) * depth + 31) / 32 * 4 * size.height();
}

// PNG and JPEG from their layout, the other formats from the header Qt's
// reader reads. Qt's decodings count their picture twice: the one it
// decodes and the one it turns or converts it into.
DecodingPlan planDecoding(const PictureLayout& layout, QImageReader& reader, std::int64_t fileBytes,
                          QSize drawnAtMost)
{
    DecodingPlan plan;
    plan.memory = fileBytes;
    if (layout.format == PictureLayout::Format::Png && layout.size.isValid()) {
        plan.full = plan.decoded = layout.size;
        if (fastPngDecodes(layout))
            plan.memory += pngInflatedBytes(layout) + fastPngPictureBytes(layout);
        else
            plan.memory += 2 * pictureBytes(layout.size, layout.bitDepth == 16 ? QImage::Format_RGBA64
                                                                               : QImage::Format_ARGB32);
        return plan;
    }
    if (layout.format == PictureLayout::Format::Jpeg && layout.size.isValid()) {
        // libjpeg scales while it decodes.
        plan.full = layout.size;
        plan.decoded = decodedSize(plan.full, drawnAtMost);
        plan.memory +=
            progressiveCoefficientBytes(layout) + 2 * pictureBytes(plan.decoded, QImage::Format_RGB32);
        return plan;
    }
    plan.full = reader.size();
    plan.decoded = plan.full;
    if (reader.supportsOption(QImageIOHandler::ScaledSize))
        plan.decoded = decodedSize(plan.full, drawnAtMost);
    if (!plan.decoded.isValid())
        return plan;
    plan.memory += 2 * pictureBytes(plan.decoded, reader.imageFormat());
    return plan;
}

Failure tooLarge(QSize size, std::int64_t limit)
{
    return Failure{
        static_cast<int>(QImageReader::InvalidDataError),
        QCoreApplication::translate("whirlan::platform::PictureFile",
                                    "The picture is too large: %1 x %2 pixels need more than the %3 MB "
                                    "a picture may take")
            .arg(size.width())
            .arg(size.height())
            .arg(limit >> 20)};
}

Failure truncatedOrCorrupt()
{
    return Failure{
        static_cast<int>(QImageReader::InvalidDataError),
        QCoreApplication::translate("whirlan::platform::PictureFile", "the file is truncated or corrupt")};
}

// Enough of a file to hold the header of every format, even behind a JPEG's
// EXIF data and its thumbnail.
constexpr std::int64_t kHeaderBytes = 256 * 1024;

// A file's first bytes into the buffer; start views them, never written
// through.
std::optional<Failure> readStart(RawFile& file, KeptBytes& buffer, QByteArray& start)
{
    unsigned char* bytes = buffer.take(kHeaderBytes);
    if (!bytes)
        return failureFromErrno(ENOMEM);
    std::int64_t got = 0;
    if (auto failure = file.read(bytes, kHeaderBytes, got))
        return failure;
    start = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(got));
    return std::nullopt;
}

// The plan from a file's first bytes, counting the whole file's bytes.
DecodingPlan planFromStart(QByteArray& start, std::int64_t fileSize, QSize drawnAtMost)
{
    QBuffer buffer(&start);
    buffer.open(QIODevice::ReadOnly);
    QImageReader header(&buffer);
    header.setDecideFormatFromContent(true);
    const std::int64_t fileBytes = std::max<std::int64_t>(start.size(), fileSize);
    return planDecoding(readPictureLayout(start), header, fileBytes, drawnAtMost);
}

// Qt's readers refuse pictures above a limit of their own; the limit here is
// the one that decides.
void allowQtReaders(std::int64_t memoryLimit)
{
    const int megabytes = int(std::min<std::int64_t>(memoryLimit >> 20, 1 << 20));
    if (QImageReader::allocationLimit() < megabytes)
        QImageReader::setAllocationLimit(megabytes);
}

}  // namespace

struct PictureBuffers::Kept {
    KeptBytes file;
    PngBuffers png;
};

PictureBuffers::PictureBuffers() : m_kept(std::make_unique<Kept>())
{
}

PictureBuffers::~PictureBuffers() = default;

std::int64_t PictureBuffers::keptBytes() const
{
    return std::int64_t(m_kept->file.capacity()) + std::int64_t(m_kept->png.capacity());
}

// One loading: a file's bytes into a buffer, then its picture.
struct PictureLoading {
    KeptBytes& file;
    PngBuffers* png = nullptr;
    const DrawnOnce* drawing = nullptr;

    static PictureLoading kept(PictureBuffers& buffers, const DrawnOnce& drawing)
    {
        return PictureLoading{buffers.m_kept->file, &buffers.m_kept->png, &drawing};
    }

    std::optional<Failure> load(const QString& path, QImage& picture, QSize drawnAtMost,
                                std::int64_t memoryLimit);
    // The whole file into the buffer; bytes views it.
    std::optional<Failure> readRest(RawFile& raw, std::int64_t fileSize, QByteArray& bytes);
};

std::optional<Failure> PictureLoading::readRest(RawFile& raw, std::int64_t fileSize, QByteArray& bytes)
{
    // Straight after the header, in one read where the file is as long as it
    // said; a file that grows meanwhile is read on to its end.
    const std::size_t start = std::size_t(bytes.size());
    const std::size_t expected = std::size_t(std::max<std::int64_t>(fileSize, kHeaderBytes));
    unsigned char* data = file.grow(expected + 1, start);
    if (!data)
        return failureFromErrno(ENOMEM);
    std::int64_t got = 0;
    if (auto failure = raw.read(data + start, std::int64_t(expected + 1 - start), got))
        return failure;
    std::size_t total = start + std::size_t(got);
    if (total > expected) {
        QByteArray rest;
        if (auto failure = raw.readAll(rest))
            return failure;
        data = file.grow(total + std::size_t(rest.size()), total);
        if (!data)
            return failureFromErrno(ENOMEM);
        std::memcpy(data + total, rest.constData(), std::size_t(rest.size()));
        total += std::size_t(rest.size());
    }
    bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(total));
    return std::nullopt;
}

std::optional<Failure> PictureLoading::load(const QString& path, QImage& picture, QSize drawnAtMost,
                                            std::int64_t memoryLimit)
{
    RawFile raw;
    if (auto failure = raw.openForReading(path))
        return failure;
    QByteArray bytes;
    if (auto failure = readStart(raw, file, bytes))
        return failure;
    const std::int64_t fileSize = QFileInfo(path).size();
    // Refused from the header alone, before the rest of the file is read.
    if (const DecodingPlan plan = planFromStart(bytes, fileSize, drawnAtMost);
        plan.full.isValid() && plan.memory > memoryLimit)
        return tooLarge(plan.full, memoryLimit);
    if (bytes.size() == kHeaderBytes)
        if (auto failure = readRest(raw, fileSize, bytes))
            return failure;
    raw.close();

    const PictureLayout layout = readPictureLayout(bytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const DecodingPlan plan = planDecoding(layout, reader, bytes.size(), drawnAtMost);
    if (plan.full.isValid() && plan.memory > memoryLimit)
        return tooLarge(plan.full, memoryLimit);
    if (layout.format != PictureLayout::Format::Other && !layout.complete)
        return truncatedOrCorrupt();

    if (fastPngDecodes(layout)) {
        // The fast decoder's picture has the size the header declares.
        SampledLines sampled;
        const SampledLines* only = nullptr;
        if (drawing && drawing->placementFor) {
            sampled =
                nearestSampledLines(drawing->canvasSize, drawing->placementFor(layout.size), layout.size);
            only = &sampled;
        }
        switch (decodePng(bytes, layout, picture, png, only)) {
        case PngDecoding::Decoded:
            return std::nullopt;
        case PngDecoding::Corrupt:
            return truncatedOrCorrupt();
        case PngDecoding::NotHandled:
            break;
        }
    }
    allowQtReaders(memoryLimit);
    if (plan.decoded != plan.full)
        reader.setScaledSize(plan.decoded);
    QImage decoded = reader.read();
    if (decoded.isNull()) {
        // A PNG or JPEG all there whose data does not decode is damaged, in
        // the same words where Qt's reader and not our own decoder found it
        // (a build without libdeflate).
        if (layout.format != PictureLayout::Format::Other && reader.error() == QImageReader::InvalidDataError)
            return truncatedOrCorrupt();
        return Failure{static_cast<int>(reader.error()), reader.errorString()};
    }
    picture = std::move(decoded);
    return std::nullopt;
}

std::optional<Failure> loadPicture(const QString& path, QImage& picture, QSize drawnAtMost,
                                   std::int64_t memoryLimit)
{
    KeptBytes file;
    return PictureLoading{file}.load(path, picture, drawnAtMost, memoryLimit);
}

std::optional<Failure> loadPictureToDraw(const QString& path, QImage& picture, PictureBuffers& buffers,
                                         const DrawnOnce& drawing, QSize drawnAtMost,
                                         std::int64_t memoryLimit)
{
    return PictureLoading::kept(buffers, drawing).load(path, picture, drawnAtMost, memoryLimit);
}

std::optional<PictureWeight> weighPicture(const QString& path, QSize drawnAtMost)
{
    RawFile raw;
    if (raw.openForReading(path))
        return std::nullopt;
    KeptBytes buffer;
    QByteArray bytes;
    if (readStart(raw, buffer, bytes))
        return std::nullopt;
    const DecodingPlan plan = planFromStart(bytes, QFileInfo(path).size(), drawnAtMost);
    if (!plan.full.isValid())
        return std::nullopt;
    return PictureWeight{plan.full, plan.memory};
}

QStringList pictureFileSuffixes()
{
    QStringList suffixes;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        suffixes << QString::fromLatin1(format).toLower();
    return suffixes;
}

}  // namespace whirlan::platform
