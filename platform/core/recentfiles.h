// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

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

}  // namespace whirlan::platform
