// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/recentprojects.h"

#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace whirlan::editor {

namespace {

// Keeps the recent projects in QSettings rather than in the object: each call opens the settings
// anew, and a change reads the stored list, edits it and writes it back under this one key.
const QString kKey = QStringLiteral("recentProjects");

std::unique_ptr<QSettings> settingsAt(const QString& file)
{
    if (file.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("Whirlan"), QStringLiteral("Whirlan"));
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

}  // namespace

RecentProjects::RecentProjects(QString settingsFile) : m_settingsFile(std::move(settingsFile))
{
}

QStringList RecentProjects::list() const
{
    return settingsAt(m_settingsFile)->value(kKey).toStringList().mid(0, kKept);
}

void RecentProjects::add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList projects = list();
    // Removing first moves a path already listed to the front instead of listing it twice.
    projects.removeAll(absolute);
    projects.prepend(absolute);
    settingsAt(m_settingsFile)->setValue(kKey, projects.mid(0, kKept));
}

void RecentProjects::remove(const QString& path)
{
    QStringList projects = list();
    // Entries are stored as absolute paths, so a relative one must be resolved the same way to
    // match.
    projects.removeAll(QFileInfo(path).absoluteFilePath());
    settingsAt(m_settingsFile)->setValue(kKey, projects);
}

}  // namespace whirlan::editor
