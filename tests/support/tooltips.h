// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QLabel>
#include <QProgressBar>
#include <QStringList>
#include <QWidget>

// The controls of a window that explain nothing: every button, scroll bar,
// list, progress bar and label its form names (Qt's own parts, such as a
// list's scroll bar, have no name or one starting with "qt_") and that has no
// tooltip.
inline QStringList controlsWithoutToolTip(const QWidget& window)
{
    QStringList missing;
    const QList<QWidget*> children = window.findChildren<QWidget*>();
    for (const QWidget* child : children) {
        const QString name = child->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        const bool control = qobject_cast<const QAbstractButton*>(child) ||
                             qobject_cast<const QAbstractSlider*>(child) ||
                             qobject_cast<const QAbstractItemView*>(child) ||
                             qobject_cast<const QProgressBar*>(child) || qobject_cast<const QLabel*>(child);
        if (control && child->toolTip().isEmpty())
            missing << name;
    }
    return missing;
}
