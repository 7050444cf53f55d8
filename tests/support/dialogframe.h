// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/window/ringtextdialog.h"

#include <QApplication>
#include <QDialog>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <utility>

// Where the real "Text along a Ring" dialog of `owner` opens, previewing on
// `canvas`: opened as the window opens it, looked at once it is shown, and
// cancelled. Empty when no dialog came up.
inline QRect ringTextDialogFrame(QWidget& owner, QWidget& canvas,
                                 const whirlan::editor::RingText& startWith = {})
{
    QRect frame;
    bool looked = false;
    const whirlan::editor::RingTextPrompt prompt = whirlan::editor::ringTextDialogPrompt(&owner, &canvas);
    prompt(startWith, [&](const whirlan::editor::RingText&) {
        if (std::exchange(looked, true))
            return;
        QTimer::singleShot(0, &owner, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            frame = dialog->frameGeometry();
            dialog->reject();
        });
    });
    return frame;
}
