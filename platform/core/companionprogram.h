// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace whirlan::platform {

// Another program of the project, as the running one finds it: beside it in
// programFolder (the build tree, an unpacked folder, an installation's bin/),
// then on the PATH. Empty when neither holds it.
QString findCompanionProgram(const QString& programFolder, const QString& name);

// Starts a program that runs on by itself, also after this one ends.
// Nothing when it started; the reason when it could not.
using ProgramStarter =
    std::function<std::optional<QString>(const QString& program, const QStringList& arguments)>;
std::optional<QString> startDetachedProgram(const QString& program, const QStringList& arguments);

}  // namespace whirlan::platform
