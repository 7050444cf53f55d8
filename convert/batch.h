// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/conversions.h"

#include <QList>
#include <QString>

#include <functional>

namespace whirlan::convert {

// One input and where its conversion goes.
struct Job {
    QString input;
    QString output;
    QString dump;     // an export's dump, when asked for
    QString refused;  // why the job must not run at all (its output clashes)
};

// Turns one input into its output's bytes on a worker thread.
using Conversion = std::function<Converted(const QString& input, Workspace& workspace)>;

struct BatchResult {
    int converted = 0;
    int failed = 0;
};

// Runs the jobs on up to `threads` worker threads, each with its own
// workspace. A job whose conversion or writing fails is reported and the
// others go on. Each job's result line ("ok INPUT -> OUTPUT" or
// "failed INPUT: why") goes to `report` in the order of the jobs, as soon as
// it and every job before it are done.
BatchResult runBatch(const QList<Job>& jobs, const Conversion& conversion, int threads,
                     const std::function<void(const QString& line)>& report);

}  // namespace whirlan::convert
