// SPDX-License-Identifier: GPL-3.0-or-later
// The converter's batch on its own: what it does when the system gives fewer
// threads than asked for, the order it takes the pictures in, and the memory
// it lets them hold together.

#include "convert/batch.h"
#include "tests/support/filebytes.h"
#include "tests/support/testmain.h"

#include <QTemporaryDir>

#include <condition_variable>
#include <mutex>
#include <set>
#include <system_error>

using namespace whirlan::convert;

class ConvertBatchTest : public QObject {
    Q_OBJECT
private slots:
    // A thread that cannot be started (a limit on processes, a container's
    // limit on tasks) costs only speed: the batch runs on the threads it got,
    // or on the calling thread when it got none, says so once before the
    // first result, and every job is converted and reported in order.
    void runsOnTheThreadsItGets_data()
    {
        QTest::addColumn<int>("startable");
        QTest::newRow("no thread") << 0;
        QTest::newRow("two of eight") << 2;
    }
    void runsOnTheThreadsItGets()
    {
        QFETCH(int, startable);
        QTemporaryDir folder;
        QList<Job> jobs;
        for (int i = 0; i < 30; ++i) {
            const QString name = QStringLiteral("in%1").arg(i);
            jobs.append(Job{name, folder.filePath(name + ".out"), QString(), QString(), QString()});
        }
        std::mutex seen;
        std::set<std::thread::id> threadsUsed;
        const Conversion conversion = [&](const QString& input, Workspace&) {
            {
                const std::lock_guard<std::mutex> lock(seen);
                threadsUsed.insert(std::this_thread::get_id());
            }
            Converted converted;
            converted.output = input.toUtf8();
            return converted;
        };
        int started = 0;
        const ThreadStart start = [&](std::function<void()> work) {
            if (started == startable)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            ++started;
            return std::thread(std::move(work));
        };
        QStringList said;
        const BatchResult result = runBatch(
            jobs, conversion, 8, [&](const QString& line) { said << line; },
            [&](const QString& notice) { said << "notice: " + notice; }, start);

        QCOMPARE(result.converted, 30);
        QCOMPARE(result.failed, 0);
        QCOMPARE(said.size(), 31);
        QVERIFY2(said.first().startsWith(QStringLiteral("notice: only %1 of 8 conversions at once: no more "
                                                        "threads can be started (")
                                             .arg(std::max(startable, 1))),
                 qPrintable(said.first()));
        for (int i = 0; i < 30; ++i) {
            QCOMPARE(said[i + 1], QStringLiteral("ok %1 -> %2").arg(jobs[i].input, jobs[i].output));
            QCOMPARE(fileBytes(jobs[i].output), jobs[i].input.toUtf8());
        }
        QVERIFY(int(threadsUsed.size()) <= std::max(startable, 1));
        if (startable == 0)
            QCOMPARE(*threadsUsed.begin(), std::this_thread::get_id());
    }

    // The largest pictures first, by the pixels their headers tell (ties and
    // the unknown in the jobs' order); the lines and the outputs stay those
    // of the jobs in their order.
    void largestPicturesRunFirst()
    {
        QTemporaryDir folder;
        const QList<std::int64_t> pixels{10, 500, 30, 500, 7000, -1};
        QList<Job> jobs;
        for (int i = 0; i < pixels.size(); ++i) {
            const QString name = QStringLiteral("in%1").arg(i);
            jobs.append(Job{name, folder.filePath(name + ".out"), QString(), QString(), QString()});
        }
        const Weigher weigh = [&](const QString& input) -> std::optional<JobWeight> {
            const std::int64_t p = pixels[input.mid(2).toInt()];
            if (p < 0)
                return std::nullopt;
            return JobWeight{p, 1};
        };
        QStringList started;
        const Conversion conversion = [&](const QString& input, Workspace&) {
            started << input;
            Converted converted;
            converted.output = input.toUtf8();
            return converted;
        };
        QStringList said;
        const BatchResult result = runBatch(
            jobs, conversion, 1, [&](const QString& line) { said << line; }, {}, startThread, weigh);
        QCOMPARE(result.converted, 6);
        QCOMPARE(started, (QStringList{"in4", "in1", "in3", "in2", "in0", "in5"}));
        QCOMPARE(said.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(said[i], QStringLiteral("ok %1 -> %2").arg(jobs[i].input, jobs[i].output));
            QCOMPARE(fileBytes(jobs[i].output), jobs[i].input.toUtf8());
        }
    }

    // Pictures that together would pass the memory the batch may take run
    // one after the other, said once; within it they run side by side.
    void largePicturesWaitForMemory_data()
    {
        QTest::addColumn<std::int64_t>("budget");
        QTest::addColumn<int>("together");
        QTest::newRow("room for one") << std::int64_t(100) << 1;
        QTest::newRow("room for two") << std::int64_t(130) << 2;
        QTest::newRow("room for all") << std::int64_t(1000) << 4;
    }
    void largePicturesWaitForMemory()
    {
        QFETCH(std::int64_t, budget);
        QFETCH(int, together);
        QTemporaryDir folder;
        QList<Job> jobs;
        for (int i = 0; i < 8; ++i) {
            const QString name = QStringLiteral("in%1").arg(i);
            jobs.append(Job{name, folder.filePath(name + ".out"), QString(), QString(), QString()});
        }
        std::mutex m;
        std::condition_variable changed;
        int running = 0;
        int most = 0;
        bool waitSaid = false;
        QStringList notices;
        // Each conversion holds on until as many run as the memory allows
        // and, where that is fewer than the workers, until another worker
        // has been kept waiting (and said so), so that how fast the threads
        // start never decides what the test sees; one conversion more than
        // the memory allows lets them all go at once (which would be the
        // fault). The ceiling only keeps a broken batch from hanging.
        const Conversion conversion = [&](const QString& input, Workspace&) {
            std::unique_lock<std::mutex> lock(m);
            most = std::max(most, ++running);
            changed.notify_all();
            changed.wait_for(lock, std::chrono::seconds(60), [&] {
                return running > together || (most >= together && (together == 4 || waitSaid));
            });
            --running;
            Converted converted;
            converted.output = input.toUtf8();
            return converted;
        };
        const auto noticed = [&](const QString& n) {
            {
                const std::lock_guard<std::mutex> lock(m);
                notices << n;
                waitSaid = true;
            }
            changed.notify_all();
        };
        const BatchResult result = runBatch(
            jobs, conversion, 4, [](const QString&) {}, noticed, startThread,
            [](const QString&) {
                return std::optional<JobWeight>(JobWeight{1, 60});
            },
            budget);
        QCOMPARE(result.converted, 8);
        QCOMPARE(most, together);
        if (together < 4) {
            QCOMPARE(notices.size(), 1);
            QVERIFY2(notices[0].startsWith("fewer conversions at once while large pictures run"),
                     qPrintable(notices[0]));
        } else {
            QVERIFY(notices.isEmpty());
        }
    }
};

WHIRLAN_TEST_MAIN(ConvertBatchTest)
#include "tst_convert_batch.moc"
