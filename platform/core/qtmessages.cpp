// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/qtmessages.h"

#include "platform/core/console.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace whirlan::platform {

namespace {

// Sends Qt's messages to standard error through one handler, steered by the state below, which
// g_lock guards. While g_displayFailed is set, qt.qpa messages collect in g_platformMessages and a
// fatal message ends the program through the callback. Destroying the DisplayStart clears the
// callback and writes what was held back.
std::mutex g_lock;
QString g_program;
// Set while a DisplayStart lives.
std::function<int(const QString&)> g_displayFailed;
QStringList g_platformMessages;

QString prefixed(const QString& message)
{
    QString text;
    // Empty lines are dropped: for program "p", "a\n\nb" becomes "p: a\np: b\n".
    for (const QString& line : message.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        text += g_program + QStringLiteral(": ") + line + QLatin1Char('\n');
    return text;
}

void handleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    std::unique_lock<std::mutex> lock(g_lock);
    if (g_displayFailed) {
        if (type == QtFatalMsg) {
            // The earliest platform message kept is the reason; without one, the fatal message's
            // first line is.
            const QString reason = g_platformMessages.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0)
                                                                : g_platformMessages.first();
            // Copied and unlocked before the call: a Qt message raised inside the callback
            // re-enters this handler, which would deadlock on the mutex.
            const auto failed = g_displayFailed;
            lock.unlock();
            const int status = failed(reason.trimmed());
            std::fflush(stdout);
            std::fflush(stderr);
            std::_Exit(status);
        }
        if (QLatin1String(context.category ? context.category : "").startsWith(QLatin1String("qt.qpa"))) {
            g_platformMessages << message;
            return;
        }
    }
    writeText(stderr, prefixed(message));
}

}  // namespace

void prefixQtMessages(const QString& program)
{
    {
        const std::lock_guard<std::mutex> lock(g_lock);
        g_program = program;
    }
    qInstallMessageHandler(handleQtMessage);
}

DisplayStart::DisplayStart(std::function<int(const QString& reason)> failed)
{
    const std::lock_guard<std::mutex> lock(g_lock);
    g_displayFailed = std::move(failed);
    g_platformMessages.clear();
}

DisplayStart::~DisplayStart()
{
    QStringList kept;
    {
        const std::lock_guard<std::mutex> lock(g_lock);
        g_displayFailed = nullptr;
        // Taken out under the lock, so the writing below happens without holding it.
        kept.swap(g_platformMessages);
    }
    for (const QString& message : kept)
        writeText(stderr, prefixed(message));
}

}  // namespace whirlan::platform
