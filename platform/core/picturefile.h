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
std::optional<Failure> loadPicture(const QString& path, QImage& picture);

// The suffixes of the picture files Qt's readers know ("jpg", "bmp", "gif",
// ...), lower case, without the dot: what a dropped photograph may be called.
QStringList pictureFileSuffixes();

}  // namespace whirlan::platform
