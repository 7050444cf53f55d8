// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <cstdio>
#include <memory>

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

// Whether a stream of a command-line run goes to a terminal (where a bar that
// redraws itself reads well) rather than to a file or a pipe.
bool isTerminal(std::FILE* stream);

// Ctrl+C (SIGINT) and SIGTERM, while an object of this class lives, as a Qt
// signal in the event loop instead of the end of the process, so a run can
// close its port and its files before the program ends. Only one lives at a time.
class InterruptWatch : public QObject {
    Q_OBJECT
public:
    explicit InterruptWatch(QObject* parent = nullptr);
    ~InterruptWatch() override;
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    bool wasInterrupted() const { return m_interrupted; }

signals:
    void interrupted();

private:
    void onSignalled();

    bool m_interrupted = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

}  // namespace whirlan::platform
