// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/filebytes.h"
#include "tests/support/patternimage.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

// One display simulator on its own pseudo-terminal in a fresh folder, for one
// test or benchmark. It records every byte it receives and dumps its memory
// when it is stopped. Nothing that can fail happens before start(), so a test
// begins with QVERIFY(sim.start(switches)).
class Simulator {
public:
    // The record of received bytes costs the simulator a file write per
    // message; a benchmark leaves it out so that it times the line alone.
    enum class Recording { Received, Off };

    explicit Simulator(Recording recording = Recording::Received) : m_recording(recording)
    {
        // Kept for the test and still shown in its log.
        QObject::connect(&m_process, &QProcess::readyReadStandardError, &m_process, [this] {
            const QByteArray text = m_process.readAllStandardError();
            m_errorOutput += text;
            std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
        });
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

    // Starts the simulator with these switches and waits until its line is
    // ready. False, with the reason as a warning, when it did not come up.
    [[nodiscard]] bool start(const QStringList& switches = {})
    {
        if (!m_dir.isValid())
            return setUpFailed("no temporary folder");
        QStringList arguments{"--link", linkPath(), "--dump", dumpPath()};
        if (m_recording == Recording::Received)
            arguments << "--record" << recordPath();
        m_process.start(QStringLiteral(DISPLAYSIM_PATH), arguments + switches);
        if (!m_process.waitForStarted())
            return setUpFailed("the simulator did not start");
        // The simulator prints the link's path once the terminal is ready.
        if (!m_process.waitForReadyRead(10000))
            return setUpFailed("the simulator ended or printed nothing");
        if (m_process.readLine().trimmed() != linkPath().toLocal8Bit())
            return setUpFailed("the simulator printed another path");
        return true;
    }

    // Makes the programmer's port 1 open this simulator.
    void becomePortOne() const { qputenv("PROGRAMMER_COM1", linkPath().toLocal8Bit()); }
    QString linkPath() const
    {
        return m_linkPath.isEmpty() ? m_dir.filePath(QStringLiteral("COM1")) : m_linkPath;
    }
    // Another path for the link, set before start().
    void setLinkPath(const QString& path) { m_linkPath = path; }
    QString dumpPath() const { return m_dir.filePath(QStringLiteral("memory.bin")); }
    QString recordPath() const { return m_dir.filePath(QStringLiteral("received.bin")); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    bool hasEnded() const { return m_process.state() == QProcess::NotRunning; }

    // Waits for a simulator that ends by itself (a refused command line):
    // its exit code, or nothing when it did not end normally within 10 s.
    std::optional<int> waitForExit()
    {
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(10000))
            return std::nullopt;
        if (m_process.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        return m_process.exitCode();
    }
    // Everything the simulator wrote to its error output so far.
    const QByteArray& errorOutput() const { return m_errorOutput; }

    // Ends the simulator the way a user does (SIGTERM) and returns its memory.
    QByteArray stopAndDump()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished();
        }
        return fileBytes(dumpPath());
    }
    QByteArray received() const { return fileBytes(recordPath()); }

private:
    static bool setUpFailed(const char* why)
    {
        qWarning("Simulator: %s", why);
        return false;
    }

    const Recording m_recording;
    QTemporaryDir m_dir;
    QString m_linkPath;
    QByteArray m_errorOutput;
    QProcess m_process;
};

// A simulated display on the programmer's port 1 and a memory image beside
// it, the set-up most runs start from: QVERIFY(display.start(switches)).
struct DisplayOnPortOne {
    Simulator sim;
    QString image;

    [[nodiscard]] bool start(const QStringList& switches = {}, const QByteArray& bytes = patternImage())
    {
        if (!sim.start(switches))
            return false;
        sim.becomePortOne();
        image = sim.filePath(QStringLiteral("image.bin"));
        return writeBytes(image, bytes);
    }
};
