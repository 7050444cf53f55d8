// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/recentfiles.h"

#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace whirlan::platform {

namespace {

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
    return settingsAt(m_program, m_settingsFile)->value(m_key).toStringList().mid(0, kKept);
}

void RecentFiles::add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = list();
    files.removeAll(absolute);
    files.prepend(absolute);
    settingsAt(m_program, m_settingsFile)->setValue(m_key, files.mid(0, kKept));
}

RecentMenuEntry recentMenuEntry(int number, const QString& path, const QFontMetrics& metrics)
{
    // About 48 characters of a menu's text, 96 of a tooltip's.
    const int menuWidth = 48 * metrics.averageCharWidth();
    const int tipWidth = 96 * metrics.averageCharWidth();
    QString name = metrics.elidedText(QFileInfo(path).fileName(), Qt::ElideMiddle, menuWidth);
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return {QStringLiteral("&%1 %2").arg(number).arg(name),
            metrics.elidedText(path, Qt::ElideMiddle, tipWidth)};
}

}  // namespace whirlan::platform
