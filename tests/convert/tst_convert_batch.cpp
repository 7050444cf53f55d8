// SPDX-License-Identifier: GPL-3.0-or-later
// The converter's batch on its own: what it does when the system gives fewer
// threads than asked for.

#include "convert/batch.h"
#include "tests/support/filebytes.h"
#include "tests/support/testmain.h"

#include <QTemporaryDir>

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
};

WHIRLAN_TEST_MAIN(ConvertBatchTest)
#include "tst_convert_batch.moc"
