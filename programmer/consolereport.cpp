// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmer/consolereport.h"

#include "platform/core/console.h"
#include "programmer/link.h"

namespace whirlan::programmer {

// Turns the signals of a DeviceLink into console text. A status starts a line, a new maximum
// starts a fresh progress count, and each value becomes a redrawn bar or a plain percentage,
// depending on the terminal flag. Open bar lines are tracked, so a new status or a message first
// ends the line a bar was left on.
ConsoleReport::ConsoleReport(std::FILE* out, std::FILE* err, bool terminal)
    : m_out(out), m_err(err), m_terminal(terminal)
{
}

void ConsoleReport::follow(DeviceLink& link)
{
    // The lambdas keep `this` while the connection lasts as long as the link, so this report must
    // outlive the link's last signal.
    QObject::connect(&link, &DeviceLink::statusTextSet, &link,
                     [this](const QString& text) { statusSet(text); });
    QObject::connect(&link, &DeviceLink::progressMaximumSet, &link,
                     [this](int maximum) { progressMaximumSet(maximum); });
    QObject::connect(&link, &DeviceLink::progressValueSet, &link,
                     [this](int value) { progressValueSet(value); });
}

void ConsoleReport::statusSet(const QString& text)
{
    finishLine();
    m_status = text;
    // On a terminal the line stays open for the phase's bar.
    platform::writeText(m_err, m_terminal ? text : text + QLatin1Char('\n'));
    m_lineOpen = m_terminal;
}

void ConsoleReport::progressMaximumSet(int maximum)
{
    m_maximum = maximum;
    // -1 matches no percentage, so even 0% draws the new phase's empty bar.
    m_shownPercent = -1;
}

void ConsoleReport::progressValueSet(int value)
{
    if (m_maximum <= 0)
        return;
    // Value 47 of 95 gives 49 percent, drawn as 14 hashes and 16 dots.
    const int percent = static_cast<int>(qBound(0LL, value * 100LL / m_maximum, 100LL));
    if (m_terminal) {
        if (percent == m_shownPercent)
            return;
        m_shownPercent = percent;
        platform::writeText(m_err, QLatin1Char('\r') + m_status + QStringLiteral(" [") +
                                       QString(percent * kBarWidth / 100, QLatin1Char('#')) +
                                       QString(kBarWidth - percent * kBarWidth / 100, QLatin1Char('.')) +
                                       QStringLiteral("] ") + QString::number(percent).rightJustified(3) +
                                       QLatin1Char('%'));
        m_lineOpen = true;
        return;
    }
    // Plain lines: every tenth once.
    const int tenth = percent / 10 * 10;
    // 23 percent after a shown 10 prints "20%"; 27 percent then prints nothing.
    if (tenth == 0 || tenth <= m_shownPercent)
        return;
    m_shownPercent = tenth;
    platform::writeText(m_err, QString::number(tenth) + QStringLiteral("%\n"));
}

void ConsoleReport::finishLine()
{
    if (!m_lineOpen)
        return;
    m_lineOpen = false;
    platform::writeText(m_err, QStringLiteral("\n"));
}

void ConsoleReport::showMessage(const QString& text, const QString&, platform::MessageIcon)
{
    finishLine();
    platform::writeText(m_out, text + QLatin1Char('\n'));
}

}  // namespace whirlan::programmer
