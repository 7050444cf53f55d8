// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace whirlan::editor {

// The projects last opened or saved, newest first, kept in a settings file
// between runs so "Open Recent" offers them again.
class RecentProjects {
public:
    static constexpr int kKept = 8;

    // settingsFile: an INI file; empty for the user's own settings of the editor.
    explicit RecentProjects(QString settingsFile = {});

    QStringList list() const;
    // Puts path first, once, and keeps the newest kKept.
    void add(const QString& path);
    // Takes path off the list, as add recorded it.
    void remove(const QString& path);

private:
    QString m_settingsFile;
};

}  // namespace whirlan::editor
