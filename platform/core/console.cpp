// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/console.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace whirlan::platform {

bool writeText(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const std::size_t written =
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    return std::fflush(stream) == 0 && written == static_cast<std::size_t>(bytes.size());
}

bool writeError(const QString& text)
{
    return writeText(stderr,
                     QCoreApplication::applicationName() + QStringLiteral(": ") + text + QLatin1Char('\n'));
}

bool isTerminal(std::FILE* stream)
{
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return ::isatty(::fileno(stream)) == 1;
#endif
}

#ifndef _WIN32

namespace {

// The handler may only do what is safe inside a signal: it writes one byte
// into a pipe, and the event loop reads it on the notifier.
int g_signalPipe[2] = {-1, -1};
struct sigaction g_previousInt;
struct sigaction g_previousTerm;

void onStopSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
    errno = saved;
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

    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // A signal that came ignored stays ignored: a shell starts a script's
    // background job so, and Ctrl+C meant for the script must not cut a run short.
    for (auto [number, previous] : {std::pair{SIGINT, &g_previousInt}, std::pair{SIGTERM, &g_previousTerm}}) {
        ::sigaction(number, nullptr, previous);
        if (previous->sa_handler != SIG_IGN)
            ::sigaction(number, &action, nullptr);
    }
}

InterruptWatch::~InterruptWatch()
{
    if (!m_notifier)
        return;
    ::sigaction(SIGINT, &g_previousInt, nullptr);
    ::sigaction(SIGTERM, &g_previousTerm, nullptr);
    m_notifier.reset();
    for (int& fd : g_signalPipe) {
        ::close(fd);
        fd = -1;
    }
}

void InterruptWatch::onSignalled()
{
    char bytes[16];
    while (::read(g_signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    // A second Ctrl+C, for a run that does not stop, ends the program at once.
    ::sigaction(SIGINT, &g_previousInt, nullptr);
    ::sigaction(SIGTERM, &g_previousTerm, nullptr);
    m_interrupted = true;
    emit interrupted();
}

#else

namespace {

volatile std::sig_atomic_t g_signalled = 0;

void onStopSignal(int)
{
    g_signalled = 1;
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
        if (g_signalled && !m_interrupted)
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
    m_interrupted = true;
    emit interrupted();
}

#endif

}  // namespace whirlan::platform
