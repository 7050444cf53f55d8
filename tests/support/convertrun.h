// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/programrun.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>

// One run of the whirlan-convert program in a folder, as a user starts it:
// the program's run with its output also as text lines.
struct ConvertRun {
    int exitCode = -1;
    bool crashed = false;
    QStringList lines;  // what it printed, line by line
    QByteArray output;  // what it printed, byte for byte
    QString errors;     // what it printed on its error channel
};

// The converter, named absolutely before any test changes the working
// folder: on Windows a path from the root means the working folder's drive.
inline const QString kConvertProgram = QFileInfo(QStringLiteral(WHIRLAN_CONVERT_PATH)).absoluteFilePath();

// Runs whirlan-convert with the arguments in `folder`. `childSetUp` runs in
// the child before the program starts (limits, signal dispositions).
inline ConvertRun
runConvert(const QStringList& arguments, const QString& folder,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
           const std::function<void()>& childSetUp = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
#ifdef Q_OS_UNIX
    if (childSetUp)
        process.setChildProcessModifier(childSetUp);
#else
    Q_UNUSED(childSetUp);  // limits and signal dispositions are POSIX's
#endif
    process.start(kConvertProgram, arguments);
    const ProgramRun finished = finishedRun(process);
    ConvertRun run;
    if (!finished.finished) {
        run.errors = QStringLiteral("whirlan-convert did not finish");
        return run;
    }
    run.crashed = finished.crashed;
    run.exitCode = process.exitCode();
    run.output = finished.out;
    // The converter writes UTF-8 on every system.
    QString printed = QString::fromUtf8(run.output);
#ifdef _WIN32
    printed.remove(QLatin1Char('\r'));  // text streams end their lines in CR LF there
#endif
    run.lines = printed.split('\n', Qt::SkipEmptyParts);
    run.errors = QString::fromUtf8(finished.err);
    return run;
}

// A PNG the converter wrote, in the format of a canvas's kept image.
inline QImage pngPixels(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}
