// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/batch.h"

#include "convert/outputs.h"
#include "platform/core/systemmemory.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <system_error>
#include <thread>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace whirlan::convert {

namespace {

// A result is one line whatever the names in it: a control character (a
// newline, a tab) is shown escaped, as \n, \t, \r or \xHH.
QString oneLine(const QString& text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            line += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            line += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            line += QStringLiteral("\\r");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            line += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return line;
}

// Converts and writes one job; the line that reports it.
std::pair<bool, QString> runJob(const Job& job, const Conversion& conversion, Workspace& workspace)
{
    const auto failedLine = [&](const QString& why) {
        return std::make_pair(false, oneLine(QStringLiteral("failed %1: %2").arg(job.input, why)));
    };
    if (!job.refused.isEmpty())
        return failedLine(job.refused);
    const Converted converted = conversion(job.source.isEmpty() ? job.input : job.source, workspace);
    if (!converted.error.isEmpty())
        return failedLine(converted.error);
    // The dump first, as the editor writes it; a job that cannot write one
    // of its files leaves both as they were.
    QList<Output> outputs;
    QString written = job.output;
    if (!job.dump.isEmpty()) {
        outputs.append({job.dump, converted.dump});
        written += QStringLiteral(", ") + job.dump;
    }
    outputs.append({job.output, converted.output});
    if (const auto failure = writeOutputs(outputs))
        return failedLine(*failure);
    return {true, oneLine(QStringLiteral("ok %1 -> %2").arg(job.input, written))};
}

// Every conversion takes and drops a few megabytes (a decoded photograph, a
// canvas and its kept copy). glibc would give them back to the system after
// each and fault them in afresh for the next, every thread queueing for the
// process's one memory map lock; kept in the allocator, they are reused.
void keepLargeBuffers()
{
#ifdef __GLIBC__
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
    });
#endif
}

}  // namespace

std::thread startThread(std::function<void()> work)
{
    return std::thread(std::move(work));
}

BatchResult runBatch(const QList<Job>& jobs, const Conversion& conversion, int threads,
                     const std::function<void(const QString& line)>& report,
                     const std::function<void(const QString& notice)>& notice, const ThreadStart& start,
                     const Weigher& weigh, std::int64_t memoryBudget)
{
    keepLargeBuffers();
    const int count = static_cast<int>(jobs.size());
    std::vector<JobWeight> weights(static_cast<std::size_t>(count));
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // The workers weigh the pictures side by side, each taking the next
    // header from the list; the last to finish puts the jobs in order,
    // largest first, and lets them all go on.
    std::atomic<int> nextToWeigh{0};
    std::mutex ordering;
    std::condition_variable orderMade;
    int weighed = 0;
    bool ordered = false;
    const auto weighAndOrder = [&] {
        int mine = 0;
        for (int i = nextToWeigh++; i < count; i = nextToWeigh++, ++mine) {
            const Job& job = jobs[i];
            if (!weigh || !job.refused.isEmpty())
                continue;
            if (const auto weight = weigh(job.source.isEmpty() ? job.input : job.source))
                weights[static_cast<std::size_t>(i)] = *weight;
        }
        std::unique_lock<std::mutex> lock(ordering);
        weighed += mine;
        if (weighed == count && !ordered) {
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                return weights[static_cast<std::size_t>(a)].pixels >
                       weights[static_cast<std::size_t>(b)].pixels;
            });
            ordered = true;
            orderMade.notify_all();
        }
        orderMade.wait(lock, [&] { return ordered; });
    };
    const std::int64_t budget = memoryBudget > 0 ? memoryBudget : platform::availableMemory() / 5 * 4;

    std::vector<std::pair<bool, QString>> results(static_cast<std::size_t>(count));
    std::vector<bool> done(static_cast<std::size_t>(count), false);
    std::atomic<int> next{0};
    std::mutex reporting;
    int reported = 0;
    BatchResult result;
    // Held until every worker that can be started is: a shortfall is said
    // before the first result line.
    std::unique_lock<std::mutex> starting(reporting);

    std::mutex memory;
    std::condition_variable memoryFreed;
    std::int64_t held = 0;
    int running = 0;
    bool waitSaid = false;
    // One conversion always runs, however much it needs: it is refused by
    // its own limit, not kept waiting for ever.
    const auto reserve = [&](std::int64_t need) {
        std::unique_lock<std::mutex> lock(memory);
        if (running > 0 && held + need > budget) {
            if (!waitSaid && notice) {
                waitSaid = true;
                const std::lock_guard<std::mutex> said(reporting);
                notice(QStringLiteral("fewer conversions at once while large pictures run: together they "
                                      "would need more than the %1 MB of memory free")
                           .arg(budget >> 20));
            }
            memoryFreed.wait(lock, [&] { return running == 0 || held + need <= budget; });
        }
        held += need;
        ++running;
    };
    // What a workspace keeps between its conversions (a photograph's
    // buffers) stays held until its worker ends.
    const auto release = [&](std::int64_t need, std::int64_t keptMore) {
        {
            const std::lock_guard<std::mutex> lock(memory);
            held += keptMore - need;
            --running;
        }
        memoryFreed.notify_all();
    };

    const auto work = [&] {
        weighAndOrder();
        Workspace workspace;
        std::int64_t kept = 0;
        for (int k = next++; k < count; k = next++) {
            const int i = order[static_cast<std::size_t>(k)];
            // The buffers kept serve the next conversion as far as they reach.
            const std::int64_t need =
                std::max<std::int64_t>(weights[static_cast<std::size_t>(i)].memory - kept, 0);
            reserve(need);
            auto outcome = runJob(jobs[i], conversion, workspace);
            const std::int64_t nowKept = workspace.keptBytes();
            release(need, nowKept - kept);
            kept = nowKept;
            const std::lock_guard<std::mutex> lock(reporting);
            results[static_cast<std::size_t>(i)] = std::move(outcome);
            done[static_cast<std::size_t>(i)] = true;
            while (reported < count && done[static_cast<std::size_t>(reported)]) {
                const auto& r = results[static_cast<std::size_t>(reported)];
                ++(r.first ? result.converted : result.failed);
                report(r.second);
                ++reported;
            }
        }
        {
            const std::lock_guard<std::mutex> lock(memory);
            held -= kept;
        }
        memoryFreed.notify_all();
    };

    std::vector<std::thread> workers;
    const int workerCount = std::clamp(threads, 1, std::max(count, 1));
    QString refusal;
    for (int t = 0; t < workerCount; ++t) {
        try {
            workers.push_back(start(work));
        } catch (const std::system_error& error) {
            refusal = QString::fromLocal8Bit(error.code().message().c_str());
            break;
        }
    }
    if (!refusal.isEmpty() && notice) {
        const int got = std::max<int>(1, static_cast<int>(workers.size()));
        notice(QStringLiteral("only %1 of %2 conversions at once: no more threads can be started (%3)")
                   .arg(got)
                   .arg(workerCount)
                   .arg(refusal));
    }
    starting.unlock();
    if (workers.empty())
        work();
    for (std::thread& worker : workers)
        worker.join();
    return result;
}

}  // namespace whirlan::convert
