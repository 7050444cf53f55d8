// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/conversions.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <thread>

namespace whirlan::convert {

// One input and where its conversion goes.
struct Job {
    QString input;
    QString output;
    QString dump;     // an export's dump, when asked for
    QString refused;  // why the job must not run at all (its output clashes)
    QString source;   // the file the input is read from, when not the input itself (standard input's copy)
};

// Turns one input into its output's bytes on a worker thread.
using Conversion = std::function<Converted(const QString& input, Workspace& workspace)>;

struct BatchResult {
    int converted = 0;
    int failed = 0;
};

// Starts a thread running work; throws std::system_error, as std::thread
// does, when the system gives no more threads (a limit on processes, a
// container's limit on tasks).
using ThreadStart = std::function<std::thread(std::function<void()> work)>;
std::thread startThread(std::function<void()> work);

// Runs the jobs on up to `threads` worker threads, each with its own
// workspace. A job whose conversion or writing fails is reported and the
// others go on. Each job's result line ("ok INPUT -> OUTPUT" or
// "failed INPUT: why") goes to `report` in the order of the jobs, as soon as
// it and every job before it are done. Where fewer threads can be started
// than asked for, the batch runs on those it got (on the calling thread when
// it got none) and says so through `notice` before any job is reported.
//
// Inputs that weigh tells the pixels of are converted largest first, so a
// large picture listed last does not run alone at the end; the lines keep
// the jobs' order. The memory the conversions under way hold together stays
// within memoryBudget (0: most of what the machine has free): a job that
// would pass it waits for others to end, said once through `notice`.
struct JobWeight {
    std::int64_t pixels = 0;
    std::int64_t memory = 0;
};
using Weigher = std::function<std::optional<JobWeight>(const QString& input)>;
BatchResult runBatch(const QList<Job>& jobs, const Conversion& conversion, int threads,
                     const std::function<void(const QString& line)>& report,
                     const std::function<void(const QString& notice)>& notice = {},
                     const ThreadStart& start = startThread, const Weigher& weigh = {},
                     std::int64_t memoryBudget = 0);

}  // namespace whirlan::convert
