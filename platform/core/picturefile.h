// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/failure.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace whirlan::platform {

// Decodes a picture file with Qt's image readers, by its content rather than
// its name, so a photograph with the wrong suffix still loads. The file is
// opened like every file from outside (RawFile): a missing file, a folder or
// a FIFO fails with its errno. A file that Qt cannot decode fails with the
// reader's own error number (QImageReader::ImageReaderError) and text, such
// as "3Unsupported image format"; picture is left as it was.
//
// A picture larger than it will ever be drawn (drawnAtMost, in both
// directions) is decoded smaller where its decoder can scale while it decodes
// (JPEG, in eighths): at the smallest eighth that keeps each side at least as
// large as it can be drawn, so a photograph of 100 megapixels from a camera
// loads in a fraction of its memory and time. A PNG of the common kinds is
// decoded by the fast PNG decoder, everything else by Qt's readers.
//
// One rule bounds the memory: what the decoding will hold, worked out from
// the header before a pixel is decoded (the file's bytes, the decoded
// pixels at the decoder's own depth, a PNG's inflated rows, a progressive
// JPEG's coefficients for its whole declared size), must stay within
// memoryLimit; a picture that needs more is refused with a text that says so.
//
// The orientation a photograph's EXIF data gives is applied, so a portrait
// loads upright. A PNG or JPEG file that ends before its last chunk or
// marker, or whose data do not decode, fails with "the file is truncated or
// corrupt" rather than loading as far as it got.
inline constexpr std::int64_t kPictureMemoryLimit = std::int64_t(512) << 20;
std::optional<Failure> loadPicture(const QString& path, QImage& picture, QSize drawnAtMost = QSize(),
                                   std::int64_t memoryLimit = kPictureMemoryLimit);

// What one thread keeps from one picture it loads to the next: the file's
// bytes and a PNG's image data, inflated rows and pixels. A batch of large
// photographs then does not give their megabytes back to the system and
// fault them in afresh for every one, each thread queueing for the process's
// one memory map lock.
class PictureBuffers {
public:
    PictureBuffers();
    ~PictureBuffers();
    PictureBuffers(const PictureBuffers&) = delete;
    PictureBuffers& operator=(const PictureBuffers&) = delete;

    // The bytes kept now.
    std::int64_t keptBytes() const;

private:
    friend struct PictureLoading;
    struct Kept;
    std::unique_ptr<Kept> m_kept;
};

// A picture drawn once, scaled without smoothing into placementFor(its size)
// on an RGB32 image of canvasSize (as a photograph is composed for a trace).
struct DrawnOnce {
    QSize canvasSize;
    std::function<QRect(QSize)> placementFor;
};

// loadPicture for a picture that is drawn once as drawing says and let go
// before the next load with the same buffers. Its pixels may lie in the
// buffers, and of a PNG of 8-bit RGB rows only the pixels that drawing
// reads are decoded (nearestSampledLines); the others hold anything. Drawn
// as said, it gives every pixel loadPicture's picture gives.
std::optional<Failure> loadPictureToDraw(const QString& path, QImage& picture, PictureBuffers& buffers,
                                         const DrawnOnce& drawing, QSize drawnAtMost = QSize(),
                                         std::int64_t memoryLimit = kPictureMemoryLimit);

// The declared size and the memory loadPicture would hold for the picture in
// this file, from its first bytes alone; nothing when they tell neither.
struct PictureWeight {
    QSize size;
    std::int64_t memory = 0;
};
std::optional<PictureWeight> weighPicture(const QString& path, QSize drawnAtMost = QSize());

// The suffixes of the picture files Qt's readers know ("jpg", "bmp", "gif",
// ...), lower case, without the dot: what a dropped photograph may be called.
QStringList pictureFileSuffixes();

}  // namespace whirlan::platform
