// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

// Files dragged onto a window and let go, as the system delivers them: the
// drag enters, and only when the window accepts it does the drop follow.
struct FileDrop {
    bool entered = false;
    bool dropped = false;
};

inline FileDrop dropUrls(QWidget* window, const QList<QUrl>& urls)
{
    FileDrop result;
    if (!window->acceptDrops())
        return result;
    QMimeData data;
    data.setUrls(urls);
    const QPoint middle = window->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    result.entered = enter.isAccepted();
    if (!result.entered)
        return result;
    QDropEvent drop(QPointF(middle), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    result.dropped = drop.isAccepted();
    return result;
}

inline FileDrop dropFile(QWidget* window, const QString& path)
{
    return dropUrls(window, {QUrl::fromLocalFile(path)});
}
