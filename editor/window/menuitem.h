// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QString>

namespace whirlan::editor {

// A menu item of the window beyond the design's form, with the object name
// the tests and the translations know it by, and its keys.
inline QAction* addMenuItem(QMenu* menu, const char* name, const QString& text,
                            const QList<QKeySequence>& keys)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    return action;
}

}  // namespace whirlan::editor
