// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <QVector>

namespace whirlan::platform {

// The files a program last opened, newest first, kept in its settings between
// runs so that "Open Recent" offers them again.
class RecentFiles {
public:
    static constexpr int kKept = 8;

    // program: the settings' name under the organisation "Whirlan" (the
    // user's own settings), used when settingsFile, an INI file, is empty;
    // key: the list's name in them.
    RecentFiles(QString program, QString key, QString settingsFile = {});

    QStringList list() const;
    // Puts path first, once, and keeps the newest kKept.
    void add(const QString& path);

private:
    QString m_program;
    QString m_key;
    QString m_settingsFile;
};

// The recent files as an "Open Recent" menu lists them: "&N name" and the
// path as the tooltip; files of one name in different folders each add as
// much of their folder as tells them apart, "&N name (…/folder)", as desktop
// programs do. Each part is shortened in the middle to what a menu or a
// tooltip keeps on the screen, so a very long name or path never stretches
// them across it; an "&" shows as itself.
struct RecentMenuEntry {
    QString text;
    QString toolTip;
};
QVector<RecentMenuEntry> recentMenuEntries(const QStringList& paths, const QFontMetrics& metrics);

}  // namespace whirlan::platform
