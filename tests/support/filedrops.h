// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

// Files dragged onto a window and let go, as the system delivers them: the
// drag enters and moves, and only when the window accepts it does the drop
// follow. The source offers `offered` and proposes a move where it may, as a
// file manager does with Shift held or between folders of one disk.
struct FileDrop {
    bool entered = false;
    bool dropped = false;
    // What the window answered at each step it accepted: enter, move, drop.
    QList<Qt::DropAction> actions;
};

inline FileDrop dropUrls(QWidget* window, const QList<QUrl>& urls,
                         Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction)
{
    FileDrop result;
    if (!window->acceptDrops())
        return result;
    QMimeData data;
    data.setUrls(urls);
    const QPoint middle = window->rect().center();
    const Qt::KeyboardModifiers proposeAMove = Qt::ShiftModifier;
    QDragEnterEvent enter(middle, offered, &data, Qt::LeftButton, proposeAMove);
    QApplication::sendEvent(window, &enter);
    result.entered = enter.isAccepted();
    if (!result.entered)
        return result;
    result.actions << enter.dropAction();
    QDragMoveEvent move(middle + QPoint(1, 1), offered, &data, Qt::LeftButton, proposeAMove);
    QApplication::sendEvent(window, &move);
    if (move.isAccepted())
        result.actions << move.dropAction();
    QDropEvent drop(QPointF(middle), offered, &data, Qt::LeftButton, proposeAMove);
    QApplication::sendEvent(window, &drop);
    result.dropped = drop.isAccepted();
    if (result.dropped)
        result.actions << drop.dropAction();
    return result;
}

inline FileDrop dropFile(QWidget* window, const QString& path,
                         Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction)
{
    return dropUrls(window, {QUrl::fromLocalFile(path)}, offered);
}

// Every step of a drop the window took answered "copy".
inline const QList<Qt::DropAction> kCopiedDrop{Qt::CopyAction, Qt::CopyAction, Qt::CopyAction};
