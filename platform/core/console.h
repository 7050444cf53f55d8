// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/failure.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdio>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace whirlan::platform {

// The one writer of the command-line programs' text: writes text to a stream
// at once, in the system's encoding. False when not all of it could be written
// (a reader that went away, a full disk): the run goes on without it, and its
// exit status still tells.
bool writeText(std::FILE* stream, const QString& text);

// A failure of a command-line run as scripts expect it: one line on standard
// error, prefixed with the program's name ("whirlan-convert: ..."), the name
// being the application's name.
bool writeError(const QString& text);

// Bytes as they are (an output file's content) to a stream, and all of
// standard input, with nothing translated on the way. The failure carries the
// system's reason (a reader that went away: "Broken pipe").
std::optional<Failure> writeBytes(std::FILE* stream, const QByteArray& bytes);
std::optional<Failure> readStandardInput(QByteArray& bytes);

// Whether a stream of a command-line run goes to a terminal (where a bar that
// redraws itself reads well) rather than to a file or a pipe.
bool isTerminal(std::FILE* stream);

// The width in characters of the terminal that stream goes to, as it is now
// (the user may resize it); 80 when the system does not tell, 0 when the
// stream goes to no terminal.
int terminalColumns(std::FILE* stream);

// The stop signals, while an object of this class lives, as a Qt signal in
// the event loop instead of the end of the process, so a run can close its
// port and its files before the program ends: Ctrl+C (SIGINT), SIGTERM, a
// closed terminal or session (SIGHUP) and a reader of an output that went away
// (SIGPIPE; from then on a write to it fails instead of ending the program).
// A second stop signal ends the program at once, after the last words.
// On Windows the console's events stand in for them: Ctrl+C and Ctrl+Break
// for SIGINT, the console window closing (or the user logging off) for
// SIGHUP. Only one lives at a time.
class InterruptWatch : public QObject {
    Q_OBJECT
public:
    explicit InterruptWatch(QObject* parent = nullptr);
    ~InterruptWatch() override;
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    bool wasInterrupted() const { return m_signalNumber != 0; }
    // The first stop signal that came, 0 for none.
    int signalNumber() const { return m_signalNumber; }

    // What the program must still do when a second stop signal ends it at
    // once (put a port back as it was): called inside the signal handler, so
    // only async-signal-safe calls. Nothing by default.
    static void setLastWords(void (*lastWords)());

signals:
    void interrupted();

private slots:
    // Queued from the signal's handler, so the run stops in the event loop.
    void onSignalled();

private:
    int m_signalNumber = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

// The stop signal's name as a message says it: "interrupted" for Ctrl+C,
// "terminated", "hung up", "output closed".
QString stopSignalText(int signalNumber);

}  // namespace whirlan::platform
