// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/failure.h"
#include "programmer/core/bytechannel.h"
#include "programmer/core/memoryimage.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

namespace whirlan::programmer {

// The programming run: detect the display, write the image in 96 acknowledged
// blocks, read all 3072 bytes back and compare. It runs inside the click of
// "Program Chip" and waits for each reply by processing window events, so the
// window stays live; only one message is ever outstanding. The command line
// also runs it without the writing phase (a check of what the display holds)
// and as a plain read of the display's memory. The run shows nothing itself:
// its status, progress and messages go out as signals, and whoever started
// it shows them (the window in boxes, the command line as lines).
class DeviceLink : public QObject {
    Q_OBJECT
public:
    enum class Phase { Idle, Detecting, Writing, Verifying, Reading, Ending };
    // How a run ended. Failed: its message was told. Abandoned: silently, on
    // abandon(). A run asked for while one is under way does not start and
    // counts as failed.
    enum class Result { Succeeded, Failed, Abandoned };
    // What a message of the run is about: the run's result, the display's
    // replies, or the port.
    enum class Concern { Result, Device, Port };

    static constexpr int kReplyTimeMs = 300;
    // A reply time that ends this much after its time says the machine held
    // this program up (and, likely, whatever is on the other end of the line
    // as well): the wait takes another reply time, up to kMostReplyTimes in
    // all. On a machine that keeps time a missing reply is one after 300 ms.
    static constexpr int kLateByMs = 100;
    static constexpr int kMostReplyTimes = 2;
    static constexpr int kProbeCount = 4;

    // replyTimeMs: how long each message waits for its reply. The programs
    // keep the design's kReplyTimeMs; tests of a real line (the simulator on
    // a loaded machine, which may answer late) give a longer one.
    explicit DeviceLink(ByteChannel& channel, QObject* parent = nullptr, int replyTimeMs = kReplyTimeMs);

    // Each run goes to its end, its last message included, and does nothing
    // while a run is under way, so a second run can never start on the open
    // port. The caller has read the image (once, whatever it came from).
    //
    // Writes the image into the display on `device`, reads it back and compares.
    Result program(const QString& device, const MemoryImage& image);
    // The same run without the writing phase: the display's memory is compared
    // with the image, and nothing is written.
    Result verify(const QString& device, const MemoryImage& image);
    // Detects the display and reads all of its memory into `memory`, which is
    // complete only when the run succeeded. Success tells no message.
    Result read(const QString& device, MemoryImage& memory);

    int replyTimeMs() const { return m_replyTimeMs; }
    Phase phase() const { return m_phase; }
    // Whether the last run sent any of the image, so that a run that did not
    // succeed may have left part of it in the display.
    bool hasWrittenMemory() const { return m_wroteMemory; }
    bool isRunning() const { return m_phase != Phase::Idle; }
    // The program is closing: the run ends at its next wake-up, silently,
    // closing its file and port on the way.
    void abandon() { m_abandoned = true; }

    // Why the port failed in the last run (it would not open, or the line
    // broke), for a receiver of told() that names the port; nothing when it
    // did not fail.
    const std::optional<platform::Failure>& portFailure() const { return m_portFailure; }

    // The last reply, kept between runs as the window keeps it.
    const QByteArray& replyText() const { return m_replyText; }

    // The address form of the error messages: a space for the sign, then the digits.
    static QString signedPosition(int value);

signals:
    void statusTextSet(const QString& text);
    void progressMaximumSet(int maximum);
    void progressValueSet(int value);
    void runningChanged(bool running);
    // Each message of the run, the window's box text. It comes while the port
    // is still open, in the phase the run ended in; the run closes the port
    // once every receiver has returned (the window's box is dismissed).
    void told(whirlan::programmer::DeviceLink::Concern concern, const QString& text);

private:
    enum class Outcome { Waited, Stopped };

    void onDataReceived();
    // The reply time of the message in flight is over.
    void onReplyTimedOut();
    void onLineFailed(const platform::Failure& failure);

    // Opens the port, detects the display, runs the phases after detection
    // and closes the port, on every path.
    Result run(const QString& device, const std::function<bool()>& afterDetection);
    // The run's phases, in order; each sets its phase, tells its own failure
    // and returns whether the run goes on.
    bool detect(const QString& device);
    bool writeImage(const MemoryImage& image);
    bool compareMemory(const MemoryImage& image);
    bool readMemory(MemoryImage& image);
    // Reads every address in turn and hands each byte to `take`; a byte without
    // a reply, or one that `take` refuses, ends the phase with a read error.
    bool readBack(const std::function<bool(int address, std::uint8_t value)>& take);
    // The one way out of a run, on every path: the port closes.
    void endRun();
    // Leaving Idle and coming back to it is what runningChanged reports.
    void setPhase(Phase phase);

    // Sends one message with the reply timer running and waits until the
    // reply came or the reply time is over. With an exact reply ("R", "W")
    // the wait starts from an empty reply text and ends on that text alone;
    // without one (a read) it starts with the arrived flag cleared, keeps the
    // last text and ends on any notification. Stopped: the program is closing,
    // or the line broke and the port's failure was shown.
    Outcome exchange(const QByteArray& message, const QByteArray& exactReply = QByteArray());
    bool stopRequested() const { return m_abandoned || m_lineFailure.has_value(); }
    void setStatus(const QString& text) { emit statusTextSet(text); }
    void tellUser(Concern concern, const QString& text);

    ByteChannel& m_channel;
    const int m_replyTimeMs;
    QTimer m_replyTimer;
    // Since the current reply time began, and how many the message in flight has had.
    QElapsedTimer m_replyClock;
    int m_replyTimes = 0;
    QByteArray m_replyText;
    bool m_replyArrived = false;
    bool m_replyTimedOut = false;
    Phase m_phase = Phase::Idle;
    bool m_abandoned = false;
    bool m_wroteMemory = false;
    std::optional<platform::Failure> m_lineFailure;
    std::optional<platform::Failure> m_portFailure;
};

}  // namespace whirlan::programmer
