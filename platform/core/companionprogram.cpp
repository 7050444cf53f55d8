// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/companionprogram.h"

#include <QProcess>
#include <QStandardPaths>

namespace whirlan::platform {

QString findCompanionProgram(const QString& programFolder, const QString& name)
{
    // findExecutable adds ".exe" on Windows and takes only files that may run.
    if (!programFolder.isEmpty()) {
        const QString beside = QStandardPaths::findExecutable(name, {programFolder});
        if (!beside.isEmpty())
            return beside;
    }
    return QStandardPaths::findExecutable(name);
}

std::optional<QString> startDetachedProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (process.startDetached())
        return std::nullopt;
    return process.errorString();
}

}  // namespace whirlan::platform
