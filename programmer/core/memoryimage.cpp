// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmer/core/memoryimage.h"

#include "platform/core/rawfile.h"

#include <QByteArray>

#include <algorithm>

namespace whirlan::programmer {

std::optional<platform::Failure> readImageFile(const QString& path, ImageFile& file)
{
    // One byte more than an image tells a longer file from an exact one.
    QByteArray bytes(kMemorySize + 1, '\0');
    std::int64_t got = 0;
    if (auto failure = platform::readFileStart(path, bytes.data(), bytes.size(), got))
        return failure;
    bytes.resize(static_cast<int>(got));
    file = imageFromBytes(bytes);
    return std::nullopt;
}

ImageFile imageFromBytes(const QByteArray& bytes)
{
    ImageFile file;
    file.length = bytes.size();
    file.image.fill(kMissingByte);
    std::copy_n(bytes.constData(), std::min<qsizetype>(bytes.size(), kMemorySize), file.image.begin());
    return file;
}

}  // namespace whirlan::programmer
