// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/console.h"

#include "platform/core/systemname.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace whirlan::platform {

bool writeText(std::FILE* stream, const QString& text)
{
    // A file name from the system comes out as the bytes it came in as.
    const QByteArray bytes = systemName(text);
    const std::size_t written =
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    return std::fflush(stream) == 0 && written == static_cast<std::size_t>(bytes.size());
}

bool writeError(const QString& text)
{
    return writeText(stderr,
                     QCoreApplication::applicationName() + QStringLiteral(": ") + text + QLatin1Char('\n'));
}

std::optional<Failure> writeBytes(std::FILE* stream, const QByteArray& bytes)
{
#ifdef _WIN32
    _setmode(_fileno(stream), _O_BINARY);
#endif
    errno = 0;
    const std::size_t written =
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    if (std::fflush(stream) != 0 || written != static_cast<std::size_t>(bytes.size()))
        return failureFromErrno(errno != 0 ? errno : EIO);
    return std::nullopt;
}

std::optional<Failure> readStandardInput(QByteArray& bytes)
{
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    bytes.clear();
    char chunk[65536];
    for (;;) {
        errno = 0;
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, stdin);
        bytes.append(chunk, static_cast<qsizetype>(got));
        if (got == sizeof chunk)
            continue;
        if (std::ferror(stdin))
            return failureFromErrno(errno != 0 ? errno : EIO);
        return std::nullopt;
    }
}

void useBinaryMode(std::FILE* stream)
{
#ifdef _WIN32
    _setmode(_fileno(stream), _O_BINARY);
#else
    Q_UNUSED(stream);
#endif
}

bool isTerminal(std::FILE* stream)
{
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return ::isatty(::fileno(stream)) == 1;
#endif
}

int terminalColumns(std::FILE* stream)
{
    if (!isTerminal(stream))
        return 0;
#ifndef _WIN32
    winsize size{};
    if (::ioctl(::fileno(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
#endif
    return 80;
}

QString stopSignalText(int signalNumber)
{
    switch (signalNumber) {
#ifndef _WIN32
    case SIGHUP:
        return QStringLiteral("hung up");
    case SIGPIPE:
        return QStringLiteral("output closed");
#endif
    case SIGTERM:
        return QStringLiteral("terminated");
    default:
        return QStringLiteral("interrupted");
    }
}

namespace {
void (*g_lastWords)() = nullptr;
}  // namespace

void InterruptWatch::setLastWords(void (*lastWords)())
{
    g_lastWords = lastWords;
}

#ifndef _WIN32

namespace {

constexpr std::array<int, 4> kStopSignals{SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// The handler may only do what is safe inside a signal: it writes the
// signal's number into a pipe, and the event loop reads it on the notifier.
int g_signalPipe[2] = {-1, -1};
std::array<struct sigaction, kStopSignals.size()> g_previous;

void restorePrevious()
{
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        ::sigaction(kStopSignals[i], &g_previous[i], nullptr);
}

void onStopSignal(int number)
{
    const int saved = errno;
    const auto byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
    errno = saved;
}

// A second stop signal, for a run that does not stop: the last words, then
// the end the signal would have brought without us.
void onSecondStopSignal(int number)
{
    if (g_lastWords)
        g_lastWords();
    restorePrevious();
    if (number == SIGPIPE)
        ::signal(SIGPIPE, SIG_IGN);
    else
        ::raise(number);
}

void install(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // A signal that came ignored stays ignored: a shell starts a script's
    // background job so, and Ctrl+C meant for the script must not cut a run
    // short; nohup leaves SIGHUP ignored.
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        if (g_previous[i].sa_handler != SIG_IGN)
            ::sigaction(kStopSignals[i], &action, nullptr);
}

}  // namespace

InterruptWatch::InterruptWatch(QObject* parent) : QObject(parent)
{
    if (::pipe(g_signalPipe) != 0)
        return;
    for (int fd : g_signalPipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    m_notifier = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &InterruptWatch::onSignalled);
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        ::sigaction(kStopSignals[i], nullptr, &g_previous[i]);
    install(onStopSignal);
}

InterruptWatch::~InterruptWatch()
{
    if (!m_notifier)
        return;
    restorePrevious();
    // A reader that went away stays gone: what the program still writes fails
    // quietly rather than ending it.
    if (m_signalNumber == SIGPIPE)
        ::signal(SIGPIPE, SIG_IGN);
    m_notifier.reset();
    for (int& fd : g_signalPipe) {
        ::close(fd);
        fd = -1;
    }
}

void InterruptWatch::onSignalled()
{
    char bytes[16];
    ssize_t n = 0;
    while ((n = ::read(g_signalPipe[0], bytes, sizeof bytes)) > 0) {
        if (m_signalNumber == 0)
            m_signalNumber = bytes[0];
    }
    if (m_signalNumber == 0)
        return;
    install(onSecondStopSignal);
    if (m_signalNumber == SIGPIPE)
        ::signal(SIGPIPE, SIG_IGN);
    emit interrupted();
}

#else

namespace {

volatile std::sig_atomic_t g_signalled = 0;

void onStopSignal(int number)
{
    g_signalled = number;
}

}  // namespace

// No pipe to wake the event loop with: a short timer looks at the flag.
InterruptWatch::InterruptWatch(QObject* parent) : QObject(parent)
{
    g_signalled = 0;
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this] {
        if (g_signalled && !wasInterrupted())
            onSignalled();
    });
    poll->start(100);
}

InterruptWatch::~InterruptWatch()
{
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

void InterruptWatch::onSignalled()
{
    m_signalNumber = g_signalled;
    emit interrupted();
}

#endif

}  // namespace whirlan::platform
