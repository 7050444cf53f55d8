#include "programmer/link.h"

#include "platform/eventwait.h"
#include "programmer/memoryimage.h"
#include "platform/rawfile.h"
#include "platform/userdialogs.h"

namespace programmer {

namespace {

// Drives one run over a ByteChannel: the public run calls go through run(), which chains detect()
// with the write, verify or read steps and leaves through endRun(). Messages pass through
// exchange(), which processes events until the slots for data, time-out or line failure change the
// shared reply state. It returns Waited for a reply and a time-out alike, so the phase code must
// judge m_replyText or m_replyArrived before the next exchange() resets it. Other code can call in
// during that wait, and isRunning() keeps a second run out.
constexpr char kProbeMessage[4] = {0x00, 0x00, 0x00, 0x00};
constexpr char kWriteBlock = 0x01;
constexpr char kReadByte = 0x02;

// The run's texts are the established ones, spelling included ("adress",
// "writed", "succesfull"): users know them, so nobody corrects them.
const QString kWriteError = QStringLiteral("Write error, adress: ");
const QString kMemoryWritten = QStringLiteral("Memory writed");
const QString kReadError = QStringLiteral("Read error, adress: ");
const QString kCompared = QStringLiteral("Memory succesfull compared");

// The address goes out high byte first: 3040 becomes 11 and 224, in a message of 35 bytes. data
// must point at kBlockSize readable bytes.
QByteArray writeBlockMessage(int address, const std::uint8_t* data)
{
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
    // The length is given because the message holds zero bytes; for address 0, a terminated string
    // would end after the first byte.
    return QByteArray(bytes, 4);
}

}  // namespace

DeviceLink::DeviceLink(ByteChannel& channel, platform::UserDialogs& dialogs, QObject* parent)
    : QObject(parent), m_channel(channel), m_dialogs(dialogs)
{
    m_replyTimer.setObjectName(QStringLiteral("Timer1"));
    m_replyTimer.setInterval(kReplyTimeMs);
    m_replyTimer.setSingleShot(true);
    // Precise: the coarse default may fire up to 5 % early or late.
    m_replyTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_replyTimer, &QTimer::timeout, this, &DeviceLink::onTimer1);
    connect(&m_channel, &ByteChannel::dataReceived, this, &DeviceLink::onDataReceived);
    connect(&m_channel, &ByteChannel::lineFailed, this, &DeviceLink::onLineFailed);
}

// The error texts already end in a space, so address 64 shows two spaces before its digits.
QString DeviceLink::signedPosition(int value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

void DeviceLink::onDataReceived()
{
    m_replyText = m_channel.readAll();
    m_replyArrived = true;
}

void DeviceLink::onTimer1()
{
    m_replyTimedOut = true;
    m_replyTimer.stop();
}

void DeviceLink::onLineFailed(const platform::Failure& failure)
{
    // The first failure of a run is the one kept, and one that comes while idle is ignored.
    if (isRunning() && !m_lineFailure)
        m_lineFailure = failure;
}

void DeviceLink::tellUser(const QString& text)
{
    m_dialogs.showMessage(text);
}

template <typename Condition>
DeviceLink::Outcome DeviceLink::exchange(const QByteArray& message, Condition condition)
{
    m_replyTimer.start();
    m_channel.write(message);
    platform::processEventsUntil([&] { return condition() || m_replyTimedOut || stopRequested(); });
    m_replyTimer.stop();
    return stopRequested() ? Outcome::Stopped : Outcome::Waited;
}

void DeviceLink::programChip(const QString& deviceName, const QString& memoryFileName)
{
    if (isRunning())
        return;
    m_abandoned = false;
    m_lineFailure.reset();
    m_phase = Phase::Detecting;
    emit runningChanged(true);
    run(deviceName, memoryFileName);
    m_phase = Phase::Ending;
    // The file was closed on leaving run(); the port is the last thing to go.
    m_channel.close();
    m_replyTimer.stop();
    m_phase = Phase::Idle;
    emit runningChanged(false);
}

void DeviceLink::run(const QString& deviceName, const QString& memoryFileName)
{
    if (const auto failure = m_channel.open(deviceName)) {
        tellUser(failure->text());
        return;
    }
    // A broken line ends the run with the port's own report, not with the
    // time-out it would otherwise look like.
    auto stopped = [this] {
        if (m_lineFailure && !m_abandoned)
            tellUser(m_lineFailure->text());
    };

    setStatus(QStringLiteral("Device detection"));
    // All four probes go out whatever the first replies were; only the reply
    // to the last one decides.
    for (int probe = 0; probe < kProbeCount; ++probe) {
        m_replyTimedOut = false;
        m_replyText.clear();
        if (exchange(QByteArray(kProbeMessage, 4), [this] { return m_replyText == "R"; }) == Outcome::Stopped)
            return stopped();
    }
    if (m_replyText != "R") {
        tellUser(QStringLiteral("No answer from device"));
        return;
    }

    setStatus(QStringLiteral("Device connected"));
    platform::RawFile file;
    if (!file.openForReading(memoryFileName)) {
        tellUser(file.lastFailure().text());
        return;
    }

    m_phase = Phase::Writing;
    setStatus(QStringLiteral("Writing memory, please wait."));
    emit progressMaximumSet(kBlockCount - 1);
    // What was written is what the verify pass compares against; the file is
    // held open and read once, so both are the same bytes.
    MemoryImage image{};
    int address = 0;
    for (int block = 0; block < kBlockCount; ++block) {
        std::uint8_t* data = image.data() + block * kBlockSize;
        if (const auto failure = readImageBytes(file, data, kBlockSize)) {
            tellUser(failure->text());
            return;
        }
        m_replyTimedOut = false;
        m_replyText.clear();
        if (exchange(writeBlockMessage(address, data), [this] { return m_replyText == "W"; }) ==
            Outcome::Stopped)
            return stopped();
        if (m_replyText != "W") {
            tellUser(kWriteError + signedPosition(address));
            return;
        }
        address += kBlockSize;
        emit progressValueSet(block);
    }

    m_phase = Phase::Verifying;
    setStatus(kMemoryWritten);
    setStatus(QStringLiteral("Checking memory, please wait."));
    emit progressMaximumSet(kMemorySize - 1);
    for (address = 0; address < kMemorySize; ++address) {
        const std::uint8_t expected = image[static_cast<std::size_t>(address)];
        m_replyTimedOut = false;
        m_replyArrived = false;
        if (exchange(readByteMessage(address), [this] { return m_replyArrived; }) == Outcome::Stopped)
            return stopped();
        // An empty notification carries no byte to compare, so it counts as none.
        if (!m_replyArrived || m_replyText.isEmpty() ||
            static_cast<std::uint8_t>(m_replyText.at(0)) != expected) {
            tellUser(kReadError + signedPosition(address));
            return;
        }
        emit progressValueSet(address);
    }
    setStatus(QStringLiteral("Memory checked"));
    tellUser(kCompared);
}

}  // namespace programmer
