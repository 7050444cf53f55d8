// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/savetarget.h"

#include "editor/core/projectfile.h"
#include "platform/core/fileidentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace whirlan::editor {

QString savePathFor(const QString& typed, const QString& suffix)
{
    // Only what follows the last dot is the suffix: "notes" with "pov" becomes "notes.pov", but
    // "notes.v2" stays as typed. A path that ends in a slash names no file and is returned
    // unchanged.
    const QFileInfo info(typed);
    // "notes." has an empty suffix too, but the user typed its end.
    if (!info.suffix().isEmpty() || typed.endsWith(QLatin1Char('.')) || info.fileName().isEmpty())
        return typed;
    return typed + QLatin1Char('.') + suffix;
}

bool replacesAnotherFile(const QString& path, const QString& own)
{
    // A dangling link counts as there: saving through it makes a file somewhere.
    const QFileInfo target(path);
    // exists() follows a link and is false when its target is gone, so the link itself is asked
    // about as well.
    if (!target.exists() && !target.isSymLink())
        return false;
    // Without a file of its own, the window replaces another's whenever something is there.
    return own.isEmpty() || !platform::isSameFile(path, own);
}

QString replaceQuestion(const QString& path)
{
    return QCoreApplication::translate("whirlan::editor::SaveTarget",
                                       "%1 already exists.\nDo you want to replace it?")
        .arg(QFileInfo(path).fileName());
}

QString dialogFolder(const QString& lastDialogPath)
{
    if (lastDialogPath.isEmpty())
        return {};
    const QFileInfo info(lastDialogPath);
    // The disk is asked, so a remembered folder that has since gone yields its parent.
    return info.isDir() ? lastDialogPath : info.absolutePath();
}

QString proposedProjectPath(const QString& lastDialogPath, const QString& projectFile,
                            const QString& photograph)
{
    if (!projectFile.isEmpty())
        return projectFile;
    const QString folder = lastDialogPath.isEmpty() && !photograph.isEmpty()
                               ? QFileInfo(photograph).absolutePath()
                               : dialogFolder(lastDialogPath);
    if (photograph.isEmpty())
        return folder;
    // completeBaseName drops the last suffix only, so "dog.old.jpg" proposes "dog.old.pov".
    const QString name = QFileInfo(photograph).completeBaseName() + QLatin1Char('.') + kProjectSuffix;
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

}  // namespace whirlan::editor
