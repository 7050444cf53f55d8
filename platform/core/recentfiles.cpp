// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/recentfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSettings>

#include <memory>
#include <utility>

namespace whirlan::platform {

namespace {

// Keeps a list of absolute paths in QSettings, newest first, and turns paths into menu entries.
// Reading and adding each open the settings afresh, so no list is cached between calls. For the
// menu, files that share a name first get enough of their folder to differ, then the texts are
// shortened to the font's width.
std::unique_ptr<QSettings> settingsAt(const QString& program, const QString& file)
{
    if (file.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("Whirlan"), program);
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

}  // namespace

RecentFiles::RecentFiles(QString program, QString key, QString settingsFile)
    : m_program(std::move(program)), m_key(std::move(key)), m_settingsFile(std::move(settingsFile))
{
}

QStringList RecentFiles::list() const
{
    // Cut on reading too, so a longer stored list never yields more than kKept.
    return settingsAt(m_program, m_settingsFile)->value(m_key).toStringList().mid(0, kKept);
}

void RecentFiles::add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = list();
    // Removed before it is prepended, so a path already listed moves to the front instead of
    // appearing twice.
    files.removeAll(absolute);
    files.prepend(absolute);
    settingsAt(m_program, m_settingsFile)->setValue(m_key, files.mid(0, kKept));
}

namespace {

// The last `depth` folders of the file's folder, after "…/" where more lie
// above them, or the whole folder.
QString folderEnd(const QString& path, int depth, bool& whole)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // For /a/b/c, depth 2 gives "…/b/c" and depth 3 the whole folder.
    whole = depth >= parts.size();
    if (whole)
        return QDir::toNativeSeparators(folder);
    return QDir::toNativeSeparators(QStringLiteral("\u2026/") + parts.mid(parts.size() - depth).join('/'));
}

// For each file whose name another file shares, the least of its folder's
// end that tells all of that name apart; empty for the others.
QStringList foldersTellingApart(const QStringList& paths)
{
    QHash<QString, QVector<int>> byName;
    for (int i = 0; i < paths.size(); ++i)
        byName[QFileInfo(paths[i]).fileName()].push_back(i);
    QStringList told(paths.size());
    for (const QVector<int>& sharing : std::as_const(byName)) {
        if (sharing.size() < 2)
            continue;
        // /x/a/f.png and /y/a/f.png both give "…/a" at depth 1, then "/x/a" and "/y/a" at depth 2,
        // which ends the loop.
        for (int depth = 1;; ++depth) {
            QSet<QString> seen;
            bool allWhole = true;
            for (const int i : sharing) {
                bool whole = false;
                told[i] = folderEnd(paths[i], depth, whole);
                seen.insert(told[i]);
                allWhole = allWhole && whole;
            }
            // The same path listed twice never differs, so the loop also ends once every folder is
            // shown whole.
            if (seen.size() == sharing.size() || allWhole)
                break;
        }
    }
    return told;
}

// A single ampersand in menu text marks the shortcut letter, so "a&b" has to become "a&&b".
QString shownInMenu(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

QVector<RecentMenuEntry> recentMenuEntries(const QStringList& paths, const QFontMetrics& metrics)
{
    // About 48 characters of a menu's text, 96 of a tooltip's.
    const int menuWidth = 48 * metrics.averageCharWidth();
    const int tipWidth = 96 * metrics.averageCharWidth();
    const QStringList folders = foldersTellingApart(paths);
    QVector<RecentMenuEntry> entries;
    for (int i = 0; i < paths.size(); ++i) {
        // The name is shortened before its ampersands are doubled, so the cut cannot split a pair.
        // It is filled in after the number, so a "%1" in a name stays as it is.
        QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(
            shownInMenu(metrics.elidedText(QFileInfo(paths[i]).fileName(), Qt::ElideMiddle, menuWidth)));
        if (!folders[i].isEmpty())
            text += QStringLiteral(" (%1)").arg(
                shownInMenu(metrics.elidedText(folders[i], Qt::ElideMiddle, menuWidth / 2)));
        entries.push_back({text, metrics.elidedText(paths[i], Qt::ElideMiddle, tipWidth)});
    }
    return entries;
}

}  // namespace whirlan::platform
