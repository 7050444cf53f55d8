// SPDX-License-Identifier: GPL-3.0-or-later
// The display simulator's own rules: what its link path may name, and that a
// stop signal always ends it with its memory dumped.

#include "tests/programmer/simulator.h"
#include "tests/support/filebytes.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/testmain.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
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
