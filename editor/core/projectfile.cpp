// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/projectfile.h"

#include "platform/core/rawfile.h"
#include "platform/core/savefile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace whirlan::editor {

QByteArray projectFileBytes(const PointColorTable& PointColor)
{
    return QByteArray(reinterpret_cast<const char*>(PointColor.data() + kFirstCell), kProjectFileSize);
}

std::optional<platform::Failure> readProjectFile(const QString& path, PointColorTable& PointColor)
{
    std::array<std::uint8_t, kProjectFileSize> bytes{};
    std::int64_t got = 0;
    if (auto failure = platform::readFileStart(path, bytes.data(), kProjectFileSize, got))
        return failure;
    std::copy(bytes.begin(), bytes.end(), PointColor.begin() + kFirstCell);
    return std::nullopt;
}

std::optional<platform::Failure> writeProjectFile(const QString& path, const PointColorTable& PointColor)
{
    return platform::saveFile(path, projectFileBytes(PointColor), platform::FileTail::Keep);
}

QString listedFileName(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // The directory search matches without regard to case on every system;
    // an exact spelling wins where the system tells cases apart. The name is
    // compared as it is, not used as a pattern: brackets are plain characters.
    const QStringList listed =
        info.dir().entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (listed.contains(name))
        return name;
    for (const QString& entry : listed) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

}  // namespace whirlan::editor
