// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/sentimages.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>

namespace whirlan::editor {

namespace {

// Writes a memory image to a file in a fresh folder of its own and clears out the folders of
// earlier writes. A write first removes expired folders, then makes the base folder, the image's
// folder and the file, and stops at the first of these it cannot make. The age of an image is read
// from file times, so folders left by an earlier run are found too.
const QString kImageFolderPrefix = QStringLiteral("sent-");
const QString kImageSuffix = QStringLiteral(".BIN");

// When the image folder was last written: its newest file, or the folder
// itself when a write into it failed.
QDateTime lastWritten(const QString& imageFolder)
{
    const QFileInfoList files = QDir(imageFolder).entryInfoList(QDir::Files | QDir::Hidden);
    if (files.isEmpty())
        return QFileInfo(imageFolder).lastModified();
    QDateTime newest = files.front().lastModified();
    for (const QFileInfo& file : files)
        newest = std::max(newest, file.lastModified());
    return newest;
}

platform::Failure lastFailure()
{
    // Falls back to EACCES when errno was left at 0, so that a failure is not reported with the
    // code for success.
    return platform::failureFromErrno(errno != 0 ? errno : EACCES);
}

}  // namespace

SentImages::SentImages(QString folder) : m_folder(std::move(folder))
{
}

std::variant<QString, platform::Failure> SentImages::write(const MemoryImage& image,
                                                           const QString& pictureName, const QDateTime& now)
{
    removeImagesOlderThan(now.addSecs(-std::chrono::seconds(kSentImageLifetime).count()));
    // Cleared after the removal, whose own errors would otherwise be taken for the reason a later
    // step failed.
    errno = 0;
    if (!QDir().mkpath(m_folder))
        return lastFailure();
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Not removed with the object: the loader goes on reading it.
    QTemporaryDir imageFolder(QDir(m_folder).filePath(kImageFolderPrefix + QStringLiteral("XXXXXX")));
    if (!imageFolder.isValid())
        return lastFailure();
    imageFolder.setAutoRemove(false);
    const QString name = pictureName.isEmpty() ? QStringLiteral("picture") : pictureName;
    const QString path = imageFolder.filePath(name + kImageSuffix);
    if (auto failure = writeImage(path, image))
        return *failure;
    return path;
}

void SentImages::removeImagesOlderThan(const QDateTime& limit) const
{
    const QStringList prefix{kImageFolderPrefix + QLatin1Char('*')};
    for (const QFileInfo& imageFolder :
         QDir(m_folder).entryInfoList(prefix, QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A symbolic link is passed over, since removing through it would empty the folder it
        // points to. An image exactly as old as the limit stays.
        if (!imageFolder.isSymLink() && lastWritten(imageFolder.filePath()) < limit)
            QDir(imageFolder.filePath()).removeRecursively();
    }
}

}  // namespace whirlan::editor
