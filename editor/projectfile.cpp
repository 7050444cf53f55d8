#include "editor/projectfile.h"

#include "platform/rawfile.h"

#include <QDir>
#include <QFileInfo>

namespace whirlan {

std::optional<platform::Failure> readProjectFile(const QString& path, PointColorTable& PointColor)
{
    platform::RawFile file;
    if (!file.openForUpdate(path))
        return file.lastFailure();
    std::array<std::uint8_t, kProjectFileSize> bytes{};
    const std::int64_t got = file.read(bytes.data(), kProjectFileSize);
    if (got < 0)
        return file.lastFailure();
    for (std::int64_t n = 0; n < got; ++n)
        PointColor[static_cast<std::size_t>(kFirstCell + n)] = bytes[static_cast<std::size_t>(n)];
    if (!file.close())
        return file.lastFailure();
    return std::nullopt;
}

std::optional<platform::Failure> writeProjectFile(const QString& path, const PointColorTable& PointColor)
{
    platform::RawFile file;
    if (!file.openForUpdate(path))
        return file.lastFailure();
    if (!file.write(PointColor.data() + kFirstCell, kProjectFileSize))
        return file.lastFailure();
    if (!file.close())
        return file.lastFailure();
    return std::nullopt;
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

}  // namespace whirlan
