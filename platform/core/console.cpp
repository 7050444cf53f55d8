// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/console.h"

#include "platform/core/systemname.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace whirlan::platform {

#ifdef _WIN32
namespace {

// Windows has no SIGHUP: the console window closing stands for it, under
// its number, so the run ends with the same words and status.
constexpr int kHangUp = 1;

// The console shows UTF-8 while the program runs, and what the user had
// before once it ends: the code page belongs to the console, not to us.
void useUtf8Console()
{
    static const bool once = [] {
        static const UINT previous = ::GetConsoleOutputCP();
        if (previous != 0 && previous != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8))
            std::atexit([] { ::SetConsoleOutputCP(previous); });
        return true;
    }();
    Q_UNUSED(once);
}

}  // namespace
#endif

namespace {

// The stream carries bytes unchanged, a memory image through standard input
// or output among them (Windows would otherwise turn line ends around).
void useBinaryMode(std::FILE* stream)
{
#ifdef _WIN32
    _setmode(_fileno(stream), _O_BINARY);
#else
    Q_UNUSED(stream);
#endif
}

}  // namespace

bool writeText(std::FILE* stream, const QString& text)
{
#ifdef _WIN32
    // UTF-8 as on Linux, in the console and in a file or a pipe alike: the
    // ANSI code page cannot spell every name.
    useUtf8Console();
    const QByteArray bytes = text.toUtf8();
#else
    // A file name from the system comes out as the bytes it came in as.
    const QByteArray bytes = systemName(text);
#endif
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
    useBinaryMode(stream);
    errno = 0;
    const std::size_t written =
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    if (std::fflush(stream) != 0 || written != static_cast<std::size_t>(bytes.size()))
        return failureFromErrno(errno != 0 ? errno : EIO);
    return std::nullopt;
}

std::optional<Failure> readStandardInput(QByteArray& bytes)
{
    useBinaryMode(stdin);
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
#ifdef _WIN32
    CONSOLE_SCREEN_BUFFER_INFO console{};
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    // The window's width, not the buffer's, which is often far wider.
    if (::GetConsoleScreenBufferInfo(handle, &console) && console.srWindow.Right >= console.srWindow.Left)
        return console.srWindow.Right - console.srWindow.Left + 1;
#else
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
#else
    case kHangUp:
        return QStringLiteral("hung up");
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

// Windows has no stop signals but console control events, which the system
// delivers on a thread of its own: Ctrl+C and Ctrl+Break stop a run as
// SIGINT does, the console window closing, the user logging off or the
// system shutting down as SIGHUP does (the terminal went away).

std::mutex g_mutex;
std::condition_variable g_finished;
InterruptWatch* g_watch = nullptr;  // the living watch, under g_mutex
std::atomic<int> g_signalled{0};

BOOL WINAPI onControlEvent(DWORD event)
{
    const bool closing =
        event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT;
    if (!closing && event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    std::unique_lock<std::mutex> lock(g_mutex);
    if (!g_watch)
        return FALSE;
    int expected = 0;
    if (!g_signalled.compare_exchange_strong(expected, closing ? kHangUp : SIGINT)) {
        // A second stop: the last words, then the end Windows brings
        // without us.
        if (g_lastWords)
            g_lastWords();
        return FALSE;
    }
    QMetaObject::invokeMethod(g_watch, "onSignalled", Qt::QueuedConnection);
    if (!closing)
        return TRUE;
    // The system ends the process as soon as this returns (and after a few
    // seconds in any case): the run gets that long to close its port and
    // files.
    g_finished.wait_for(lock, std::chrono::milliseconds(4000), [] { return g_watch == nullptr; });
    return TRUE;
}

}  // namespace

InterruptWatch::InterruptWatch(QObject* parent) : QObject(parent)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_signalled = 0;
    g_watch = this;
    ::SetConsoleCtrlHandler(onControlEvent, TRUE);
}

InterruptWatch::~InterruptWatch()
{
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        g_watch = nullptr;
    }
    g_finished.notify_all();
    ::SetConsoleCtrlHandler(onControlEvent, FALSE);
}

void InterruptWatch::onSignalled()
{
    if (wasInterrupted())
        return;
    m_signalNumber = g_signalled;
    emit interrupted();
}

#endif

}  // namespace whirlan::platform
