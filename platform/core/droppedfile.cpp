// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/droppedfile.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace whirlan::platform {

// Judges a drop by its URLs and file name alone, without looking at the disk, and settles the drop
// action separately.
std::optional<QString> droppedFile(const QMimeData& data, const QStringList& suffixes)
{
    if (!data.hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    // Only the part after the last dot counts: "a.tar.gz" is tested as "gz".
    if (!suffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive))
        return std::nullopt;
    return path;
}

bool acceptAsCopy(QDropEvent& event)
{
    if (!(event.possibleActions() & Qt::CopyAction)) {
        event.ignore();
        return false;
    }
    // accept() keeps the action set here; acceptProposedAction() would take the source's proposal,
    // perhaps a move.
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return true;
}

}  // namespace whirlan::platform
