// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmer/core/link.h"

#include "platform/core/eventwait.h"
#include "programmer/core/memoryimage.h"

namespace whirlan::programmer {

namespace {

// Runs the request-and-reply protocol that programs, compares or reads the display's memory. Each
// public operation hands run() the phases that follow detection; run() clears the last run's
// flags, detects, executes them and closes the port. The phases send their messages one at a time
// through exchange(), which processes events until the channel's notification, the reply timer, an
// abandon or a broken line sets one of the shared flags. Those slots only record what happened,
// and the waiting phase decides what it means.
constexpr char kProbeMessage[4] = {0x00, 0x00, 0x00, 0x00};
constexpr char kWriteBlock = 0x01;
constexpr char kReadByte = 0x02;

QByteArray writeBlockMessage(int address, const std::uint8_t* data)
{
    // The address goes high byte first, then the 32 data bytes, 35 bytes in all. The last block,
    // at 3040, is sent with address bytes 11 and 224.
    QByteArray message;
    message.reserve(3 + kBlockSize);
    message.append(kWriteBlock);
    message.append(static_cast<char>(address / 256));
    message.append(static_cast<char>(address % 256));
    message.append(reinterpret_cast<const char*>(data), kBlockSize);
    return message;
}

QByteArray readByteMessage(int address)
{
    const char bytes[4] = {kReadByte, static_cast<char>(address / 256), static_cast<char>(address % 256),
                           0x00};
    // The explicit length keeps the zero bytes, which would otherwise end the array early.
    return QByteArray(bytes, 4);
}

}  // namespace

DeviceLink::DeviceLink(ByteChannel& channel, QObject* parent, int replyTimeMs)
    : QObject(parent), m_channel(channel), m_replyTimeMs(replyTimeMs)
{
    m_replyTimer.setObjectName(QStringLiteral("Timer1"));
    m_replyTimer.setInterval(m_replyTimeMs);
    m_replyTimer.setSingleShot(true);
    m_replyTimer.setTimerType(platform::neverEarlyTimerType());
    connect(&m_replyTimer, &QTimer::timeout, this, &DeviceLink::onReplyTimedOut);
    connect(&m_channel, &ByteChannel::dataReceived, this, &DeviceLink::onDataReceived);
    connect(&m_channel, &ByteChannel::lineFailed, this, &DeviceLink::onLineFailed);
}

QString DeviceLink::signedPosition(int value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

void DeviceLink::onDataReceived()
{
    // Replaces the text rather than appending to it, so an exact reply has to arrive whole in one
    // notification.
    m_replyText = m_channel.readAll();
    m_replyArrived = true;
}

void DeviceLink::onReplyTimedOut()
{
    // The reply times are counted each from its own start, so one late wake-up
    // buys one more reply time, not all of them.
    if (m_replyClock.elapsed() > m_replyTimeMs + kLateByMs && m_replyTimes < kMostReplyTimes) {
        ++m_replyTimes;
        m_replyClock.restart();
        m_replyTimer.start();
        return;
    }
    m_replyTimedOut = true;
    m_replyTimer.stop();
}

void DeviceLink::onLineFailed(const platform::Failure& failure)
{
    // Only the first failure of a run is kept, and one reported while idle is ignored, so it
    // cannot stop a later run.
    if (isRunning() && !m_lineFailure)
        m_lineFailure = failure;
}

void DeviceLink::tellUser(Concern concern, const QString& text)
{
    emit told(concern, text);
}

void DeviceLink::setPhase(Phase phase)
{
    // Moving from Writing to Verifying emits nothing, as both count as running. The new phase is
    // stored before the signal, so receivers already see it.
    const bool wasRunning = isRunning();
    m_phase = phase;
    if (isRunning() != wasRunning)
        emit runningChanged(isRunning());
}

DeviceLink::Outcome DeviceLink::exchange(const QByteArray& message, const QByteArray& exactReply)
{
    // The flags are reset before the message goes out; a leftover time-out or reply from the
    // previous message would end this wait at once.
    m_replyTimedOut = false;
    const bool anyReply = exactReply.isEmpty();
    if (anyReply)
        m_replyArrived = false;
    else
        m_replyText.clear();
    // With the default 300 ms, a timer that fires at 310 ms ends the wait, while one that fires at
    // 450 ms starts the second and last reply time.
    m_replyTimes = 1;
    m_replyClock.start();
    m_replyTimer.start();
    m_channel.write(message);
    platform::processEventsUntil([&] {
        return (anyReply ? m_replyArrived : m_replyText == exactReply) || m_replyTimedOut || stopRequested();
    });
    m_replyTimer.stop();
    // A stop outranks a reply that came in the same wake-up. Waited covers both a reply and a
    // time-out, so the caller must check the reply itself.
    if (!stopRequested())
        return Outcome::Waited;
    // A broken line ends the run with the port's own report, not with the
    // time-out it would otherwise look like.
    if (m_lineFailure && !m_abandoned) {
        m_portFailure = m_lineFailure;
        tellUser(Concern::Port, m_lineFailure->text());
    }
    return Outcome::Stopped;
}

DeviceLink::Result DeviceLink::program(const QString& device, const MemoryImage& image)
{
    // What was written is what the verify pass compares against.
    return run(device, [&] { return writeImage(image) && compareMemory(image); });
}

DeviceLink::Result DeviceLink::verify(const QString& device, const MemoryImage& image)
{
    return run(device, [&] { return compareMemory(image); });
}

DeviceLink::Result DeviceLink::read(const QString& device, MemoryImage& memory)
{
    return run(device, [&] { return readMemory(memory); });
}

DeviceLink::Result DeviceLink::run(const QString& device, const std::function<bool()>& afterDetection)
{
    // Waiting processes events, so a click or signal can call in here again while the outer run is
    // still on the stack.
    if (isRunning())
        return Result::Failed;
    m_abandoned = false;
    m_wroteMemory = false;
    m_lineFailure.reset();
    m_portFailure.reset();
    // A failed detection skips the later phases, yet endRun() below still follows.
    const bool succeeded = detect(device) && afterDetection();
    endRun();
    if (succeeded)
        return Result::Succeeded;
    // An abandon that comes after the last exchange does not undo a success, because the result is
    // settled first.
    return m_abandoned ? Result::Abandoned : Result::Failed;
}

bool DeviceLink::detect(const QString& device)
{
    // Set before the port opens, so that a line failure reported from then on counts as part of
    // this run.
    setPhase(Phase::Detecting);
    if (const auto failure = m_channel.open(device)) {
        m_portFailure = failure;
        tellUser(Concern::Port, failure->text());
        return false;
    }
    setStatus(tr("Device detection"));
    // All four probes go out whatever the first replies were; only the reply
    // to the last one decides.
    for (int probe = 0; probe < kProbeCount; ++probe)
        if (exchange(QByteArray(kProbeMessage, 4), "R") == Outcome::Stopped)
            return false;
    // Each exchange clears the text first, so this sees the fourth probe's reply only. A silent
    // display takes about 4 x 300 ms to get here.
    if (m_replyText != "R") {
        tellUser(Concern::Device, tr("No answer from device"));
        return false;
    }
    setStatus(tr("Device connected"));
    return true;
}

bool DeviceLink::writeImage(const MemoryImage& image)
{
    setPhase(Phase::Writing);
    setStatus(tr("Writing memory, please wait."));
    // Values are block indexes from 0 to 95, so the maximum is one less than the count and the
    // last block reaches 100%.
    emit progressMaximumSet(kBlockCount - 1);
    int address = 0;
    for (int block = 0; block < kBlockCount; ++block) {
        // Set before sending, because a run stopped during the wait may already have changed the
        // display.
        m_wroteMemory = true;
        if (exchange(writeBlockMessage(address, image.data() + block * kBlockSize), "W") == Outcome::Stopped)
            return false;
        if (m_replyText != "W") {
            tellUser(
                Concern::Device,  // The run's texts are the established ones, spelling included ("adress",
                // "writed", "succesfull"): users know them, so nobody corrects them.
                tr("Write error, adress: %1").arg(signedPosition(address)));
            return false;
        }
        address += kBlockSize;
        emit progressValueSet(block);
    }
    setStatus(tr("Memory writed"));
    return true;
}

bool DeviceLink::compareMemory(const MemoryImage& image)
{
    setPhase(Phase::Verifying);
    setStatus(tr("Checking memory, please wait."));
    // Refusing a differing byte makes readBack() stop at the first mismatch and tell it as a read
    // error with its address.
    const bool same = readBack([&image](int address, std::uint8_t value) {
        return value == image[static_cast<std::size_t>(address)];
    });
    if (!same)
        return false;
    setStatus(tr("Memory checked"));
    tellUser(Concern::Result, tr("Memory succesfull compared"));
    return true;
}

bool DeviceLink::readMemory(MemoryImage& image)
{
    setPhase(Phase::Reading);
    setStatus(tr("Reading memory, please wait."));
    // Takes every value, so only a missing reply or a stop ends it early; the bytes stored until
    // then stay in the image.
    const bool complete = readBack([&image](int address, std::uint8_t value) {
        image[static_cast<std::size_t>(address)] = value;
        return true;
    });
    if (!complete)
        return false;
    setStatus(tr("Memory read"));
    return true;
}

bool DeviceLink::readBack(const std::function<bool(int address, std::uint8_t value)>& take)
{
    emit progressMaximumSet(kMemorySize - 1);
    for (int address = 0; address < kMemorySize; ++address) {
        // A memory byte can have any value, so no exact reply is given. The last text survives
        // such a wait, which is why the arrived flag is checked too. Only the first byte of a
        // reply is used.
        if (exchange(readByteMessage(address)) == Outcome::Stopped)
            return false;
        // An empty notification carries no byte to compare, so it counts as none.
        if (!m_replyArrived || m_replyText.isEmpty() ||
            !take(address, static_cast<std::uint8_t>(m_replyText.at(0)))) {
            tellUser(Concern::Device, tr("Read error, adress: %1").arg(signedPosition(address)));
            return false;
        }
        emit progressValueSet(address);
    }
    return true;
}

void DeviceLink::endRun()
{
    // Idle comes last, so runningChanged(false) is emitted only after the port has been closed.
    setPhase(Phase::Ending);
    m_channel.close();
    m_replyTimer.stop();
    setPhase(Phase::Idle);
}

}  // namespace whirlan::programmer
