// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/failure.h"

#include <QImage>
#include <QString>
#include <QStringList>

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
// loads in a fraction of its memory and time. Qt's limit on the memory of one
// picture stays, against files made to explode when decoded; a picture that
// would still need more is refused with a text that says so.
std::optional<Failure> loadPicture(const QString& path, QImage& picture, QSize drawnAtMost = QSize());

// The suffixes of the picture files Qt's readers know ("jpg", "bmp", "gif",
// ...), lower case, without the dot: what a dropped photograph may be called.
QStringList pictureFileSuffixes();

}  // namespace whirlan::platform
