// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace whirlan::convert {

// The name that stands for standard input as an input, and for standard
// output as an output or a dump.
inline const QString kStandardStream = QStringLiteral("-");

// One file a job writes and its whole content.
struct Output {
    QString path;
    QByteArray bytes;
};

// Writes the files of one job together or not at all: each is made complete
// and on the disk under a temporary name first, and only then are they
// renamed over their old files, in the order given. So a job that fails to
// write one of them (a full disk, a folder it may not write) leaves every old
// file as it was. An output is never written through a symbolic link that
// another user could have planted (see followsForeignLink). The failure names
// its file: "PATH: why". An output named kStandardStream goes to standard
// output, after every file is ready and before any is renamed.
std::optional<QString> writeOutputs(const QList<Output>& outputs);

}  // namespace whirlan::convert
