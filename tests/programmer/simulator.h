#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// One display simulator on its own pseudo-terminal, for one test. It records
// every byte it receives and dumps its memory when it is stopped.
class Simulator {
public:
    explicit Simulator(const QStringList& switches = {})
    {
        m_process.setProgram(QStringLiteral(DISPLAYSIM_PATH));
        m_process.setArguments(
            QStringList{"--link", linkPath(), "--dump", dumpPath(), "--record", recordPath()} + switches);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        // The simulator prints the link's path once the terminal is ready.
        if (m_process.waitForStarted() && m_process.waitForReadyRead(10000))
            m_ready = m_process.readLine().trimmed() == linkPath().toLocal8Bit();
    }
    ~Simulator()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    bool isReady() const { return m_ready; }
    // Makes the programmer's port 1 open this simulator.
    void becomePortOne() const { qputenv("PROGRAMMER_COM1", linkPath().toLocal8Bit()); }
    QString linkPath() const { return m_dir.filePath(QStringLiteral("COM1")); }
    QString dumpPath() const { return m_dir.filePath(QStringLiteral("memory.bin")); }
    QString recordPath() const { return m_dir.filePath(QStringLiteral("received.bin")); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    bool hasEnded() const { return m_process.state() == QProcess::NotRunning; }

    // Ends the simulator the way a user does (SIGTERM) and returns its memory.
    QByteArray stopAndDump()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished();
        }
        return readFile(dumpPath());
    }
    QByteArray received() const { return readFile(recordPath()); }

    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    bool m_ready = false;
};
