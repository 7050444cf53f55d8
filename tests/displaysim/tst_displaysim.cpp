// SPDX-License-Identifier: GPL-3.0-or-later
// The display simulator's own rules: what its link path may name, and that a
// stop signal always ends it with its memory dumped.

#include "tests/support/filebytes.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/patternimage.h"
#include "tests/support/programrun.h"
#include "tests/support/simulator.h"
#include "tests/support/testmain.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// A folder snapshot without the lines of one entry.
QByteArray withoutEntry(const QByteArray& snapshot, const QString& path)
{
    QList<QByteArray> lines = snapshot.split('\n');
    lines.removeIf([&](const QByteArray& line) { return line.startsWith(path.toUtf8() + ' '); });
    return lines.join('\n');
}

}  // namespace

class DisplaySimTest : public QObject {
    Q_OBJECT
private slots:
    // The link path may name nothing or a symbolic link, which the simulator
    // replaces (never what a link points to); anything else is the user's and
    // stays: the simulator refuses to start. At exit it removes its own link.
    void linkPathRules_data()
    {
        QTest::addColumn<QString>("kind");  // as makeEntry makes it
        QTest::addColumn<bool>("starts");
        QTest::newRow("nothing there") << "missing" << true;
        QTest::newRow("a link to the user's file") << "link to file" << true;
        QTest::newRow("a link to a FIFO") << "link to fifo" << true;
        QTest::newRow("a project file") << "file" << false;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("a FIFO") << "fifo" << false;
    }
    void linkPathRules()
    {
        QFETCH(QString, kind);
        QFETCH(bool, starts);
        QTemporaryDir dir;
        const QString link = makeEntry(dir.path(), "myproject.pov", kind);
        QVERIFY(!link.isEmpty());
        const QByteArray before = folderSnapshot(dir.path());
        Simulator sim;
        sim.setLinkPath(link);
        if (!starts) {
            QVERIFY(!sim.start());
            const std::optional<int> exitCode = sim.waitForExit();
            QVERIFY(exitCode && *exitCode != 0);
            QVERIFY2(sim.errorOutput().contains("is not a symbolic link"), sim.errorOutput().constData());
            QCOMPARE(folderSnapshot(dir.path()), before);
            return;
        }
        QVERIFY(sim.start());
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo(link).symLinkTarget().startsWith("/dev/pts/"));
        QCOMPARE(sim.stopAndDump(), QByteArray(3072, '\xFF'));
        QCOMPARE(sim.waitForExit(), std::optional<int>(0));
        // The simulator's own link is gone; what a replaced link pointed to
        // is still there, untouched.
        QVERIFY(!QFileInfo(link).isSymLink() && !QFileInfo::exists(link));
        QCOMPARE(folderSnapshot(dir.path()), withoutEntry(before, link));
    }

    // A link that someone else put in the simulator's place during the run is
    // theirs: the simulator leaves it at exit.
    void linkTakenOverMeanwhileIsLeftAlone()
    {
        Simulator sim;
        QVERIFY(sim.start());
        const QString mine = sim.filePath("mine");
        QVERIFY(writeBytes(mine, "a file of the user's"));
        QVERIFY(::rename(QFile::encodeName(mine).constData(),
                         QFile::encodeName(sim.linkPath()).constData()) == 0);
        QCOMPARE(sim.stopAndDump(), QByteArray(3072, '\xFF'));
        QCOMPARE(fileBytes(sim.linkPath()), QByteArray("a file of the user's"));
        QVERIFY(sim.errorOutput().contains("left as it is"));
    }

    // The simulator's own files are opened without waiting, before its line
    // exists: a FIFO or a folder for --load, a FIFO nobody reads or a folder
    // for --record, a FIFO or a folder for --dump are refused at once with
    // the reason, and what stands there stays; so is a --dump in a folder that
    // does not exist.
    void ownFilesThatWouldBlockAreRefused_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("kind");  // as makeEntry makes it
        QTest::addColumn<QString>("message");
        QTest::newRow("--load a FIFO") << "--load"
                                       << "fifo"
                                       << "cannot read %1: not a regular file";
        QTest::newRow("--load a link to a FIFO") << "--load"
                                                 << "link to fifo"
                                                 << "cannot read %1: not a regular file";
        QTest::newRow("--load a folder") << "--load"
                                         << "folder"
                                         << "cannot read %1: Is a directory";
        QTest::newRow("--record a FIFO nobody reads") << "--record"
                                                      << "fifo"
                                                      << "cannot write %1: a FIFO that nobody reads";
        QTest::newRow("--record a folder") << "--record"
                                           << "folder"
                                           << "cannot write %1: Is a directory";
        QTest::newRow("--dump a FIFO") << "--dump"
                                       << "fifo"
                                       << "cannot write %1: not a regular file";
        QTest::newRow("--dump a folder") << "--dump"
                                         << "folder"
                                         << "cannot write %1: Is a directory";
        // Found at the end it would lose the memory the run leaves.
        QTest::newRow("--dump in a missing folder") << "--dump"
                                                    << "in missing folder"
                                                    << "cannot write %1: No such file or directory";
    }
    void ownFilesThatWouldBlockAreRefused()
    {
        QFETCH(QString, option);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = makeEntry(dir.path(), "memory", kind);
        QVERIFY(!path.isEmpty());
        const QByteArray before = folderSnapshot(dir.path());
        Simulator sim;
        QVERIFY(!sim.start({option, path}));
        QCOMPARE(sim.waitForExit(), std::optional<int>(1));
        QVERIFY2(sim.errorOutput().contains(message.arg(path).toUtf8()), sim.errorOutput().constData());
        QVERIFY(!QFileInfo::exists(sim.linkPath()));
        QCOMPARE(folderSnapshot(dir.path()), before);
    }

    // A record FIFO whose reader falls behind never holds up the line: the
    // simulator answers every probe while the FIFO is full, what the reader
    // gets is what was received, and a stop signal still ends it. Each probe
    // waits for its reply without spinning, so a loaded machine only makes
    // the test slower: it fails only when one reply does not come at all.
    void recordFifoNeverBlocksTheLine()
    {
        QTemporaryDir dir;
        const QString fifo = makeEntry(dir.path(), "record", "fifo");
        QVERIFY(!fifo.isEmpty());
        const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(reader >= 0);
        Simulator sim;
        QVERIFY(sim.start({"--record", fifo}));
        const int client =
            ::open(QFile::encodeName(sim.linkPath()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(client >= 0);
        // More than a FIFO holds (64 KiB), a probe at a time, each answered.
        constexpr int kProbes = 20000;
        // A line held up by the record answers nothing; a loaded machine
        // answers late. A minute without a reply can only be the first.
        constexpr int kNoReplyMs = 60000;
        const char probe[4] = {0, 0, 0, 0};
        int answered = 0;
        while (answered < kProbes) {
            if (::write(client, probe, sizeof probe) != sizeof probe)
                break;
            pollfd wait{client, POLLIN, 0};
            char reply = 0;
            if (::poll(&wait, 1, kNoReplyMs) != 1 || ::read(client, &reply, 1) != 1 || reply != 'R')
                break;
            ++answered;
        }
        QCOMPARE(answered, kProbes);
        QByteArray recorded;
        char chunk[65536];
        for (ssize_t n; (n = ::read(reader, chunk, sizeof chunk)) > 0;)
            recorded.append(chunk, n);
        QVERIFY(recorded.size() >= 65536);
        QCOMPARE(recorded, QByteArray(recorded.size(), '\0'));
        QCOMPARE(sim.stopAndDump(), QByteArray(3072, '\xFF'));
        QCOMPARE(sim.waitForExit(), std::optional<int>(0));
        ::close(client);
        ::close(reader);
    }

    // The read of the last address ends a pass: the memory is dumped without
    // a stop, after that read's reply is out, so a dump that a loaded machine
    // makes slow never delays the reply the loader waits for.
    void passEndDumpsAfterItsLastReply()
    {
        QTemporaryDir dir;
        const QByteArray memory = patternImage();
        QVERIFY(writeBytes(dir.filePath("memory.bin"), memory));
        Simulator sim;
        QVERIFY(sim.start({"--load", dir.filePath("memory.bin")}));
        QVERIFY(!QFileInfo::exists(sim.dumpPath()));
        const int client =
            ::open(QFile::encodeName(sim.linkPath()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(client >= 0);
        const char lastRead[4] = {0x02, 0x0B, char(0xFF), 0x00};
        QCOMPARE(::write(client, lastRead, sizeof lastRead), ssize_t(sizeof lastRead));
        pollfd wait{client, POLLIN, 0};
        QCOMPARE(::poll(&wait, 1, 60000), 1);
        char reply = 0;
        QCOMPARE(::read(client, &reply, 1), ssize_t(1));
        QCOMPARE(reply, memory.at(3071));
        QVERIFY(QTest::qWaitFor([&] { return fileBytes(sim.dumpPath()) == memory; }));
        QVERIFY(!sim.hasEnded());
        ::close(client);
    }

    // A stop signal ends the simulator also while it waits to write its log
    // to a pipe that nobody reads, with its link removed.
    void stopSignalEndsItWhileItsLogIsFull()
    {
        QTemporaryDir dir;
        const QString fifo = makeEntry(dir.path(), "log", "fifo");
        QVERIFY(!fifo.isEmpty());
        const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(reader >= 0);
        const QString link = dir.filePath("COM1");
        QProcess sim;
        sim.setStandardErrorFile(fifo);
        sim.start(QStringLiteral(DISPLAYSIM_PATH), {"--link", link, "--verbose"});
        QVERIFY(sim.waitForReadyRead(10000));
        const int client =
            ::open(QFile::encodeName(link).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(client >= 0);
        // Each probe is a log line: far more than the pipe holds.
        const char probe[4] = {0, 0, 0, 0};
        char replies[4096];
        for (int i = 0; i < 40000; ++i) {
            (void)::write(client, probe, sizeof probe);
            (void)::read(client, replies, sizeof replies);
        }
        sim.terminate();
        const ProgramRun run = finishedRun(sim, 5000);
        QVERIFY(run.finished);
        QVERIFY(!run.crashed);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!QFileInfo(link).isSymLink());
        ::close(client);
        ::close(reader);
    }

    // A --dump path that is a symbolic link stays a link: the memory goes to
    // the file it names.
    void dumpThroughALinkKeepsTheLink()
    {
        QTemporaryDir dir;
        const QString link = makeEntry(dir.path(), "memory.bin", "link to file");
        QVERIFY(!link.isEmpty());
        Simulator sim;
        QVERIFY(sim.start({"--dump", link}));
        sim.stopAndDump();
        QCOMPARE(sim.waitForExit(), std::optional<int>(0));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(fileBytes(QFileInfo(link).symLinkTarget()), QByteArray(3072, '\xFF'));
    }

    // A client that sends probes and never reads the replies fills the line;
    // the simulator still ends at SIGTERM and dumps its memory.
    void stopSignalEndsItWhileNobodyReads()
    {
        QTemporaryDir dir;
        QByteArray memory(3072, '\x5A');
        QVERIFY(writeBytes(dir.filePath("memory.bin"), memory));
        Simulator sim;
        QVERIFY(sim.start({"--load", dir.filePath("memory.bin")}));
        const int client =
            ::open(QFile::encodeName(sim.linkPath()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(client >= 0);
        // Far more replies than a pseudo-terminal holds; each probe gets an "R".
        const QByteArray probes(4 * 200000, '\0');
        qsizetype written = 0;
        QDeadlineTimer deadline(5000);
        while (written < probes.size() && !deadline.hasExpired()) {
            const ssize_t n = ::write(client, probes.constData() + written, probes.size() - written);
            if (n > 0)
                written += n;
            else if (n < 0 && errno != EAGAIN && errno != EINTR)
                break;
        }
        // As far as the simulator takes in what was written, its replies pile up.
        (void)QTest::qWaitFor([&] { return sim.received().size() >= written; }, 5000);
        QCOMPARE(sim.stopAndDump(), memory);
        QVERIFY(sim.hasEnded());
        QCOMPARE(sim.waitForExit(), std::optional<int>(0));
        ::close(client);
    }
};

WHIRLAN_TEST_MAIN(DisplaySimTest)
#include "tst_displaysim.moc"
