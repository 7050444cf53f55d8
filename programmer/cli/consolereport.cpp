// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmer/cli/consolereport.h"

#include "platform/core/console.h"

#include <QCoreApplication>

namespace whirlan::programmer {

using platform::writeText;

ConsoleReport::ConsoleReport(std::FILE* out, std::FILE* err, bool terminal, std::function<int()> columns)
    : m_out(out), m_err(err), m_terminal(terminal),
      m_columns(columns ? std::move(columns) : [] { return 80; })
{
}

void ConsoleReport::follow(DeviceLink& link, const QString& port)
{
    QObject::connect(&link, &DeviceLink::statusTextSet, &link,
                     [this](const QString& text) { statusSet(text); });
    QObject::connect(&link, &DeviceLink::progressMaximumSet, &link,
                     [this](int maximum) { progressMaximumSet(maximum); });
    QObject::connect(&link, &DeviceLink::progressValueSet, &link,
                     [this](int value) { progressValueSet(value); });
    QObject::connect(&link, &DeviceLink::told, &link,
                     [this, port](DeviceLink::Concern concern, const QString& text) {
                         if (concern == DeviceLink::Concern::Result)
                             result(text);
                         else
                             failure(port, text);
                     });
}

int ConsoleReport::barWidth() const
{
    // The status, " [", the bar, "] 100%", and the last column left free so
    // that the terminal does not wrap.
    const int room = m_columns() - 1 - static_cast<int>(m_status.size()) - 8;
    return room < kNarrowestBar ? 0 : qMin(room, kBarWidth);
}

void ConsoleReport::statusSet(const QString& text)
{
    finishLine();
    m_status = text;
    if (m_quiet)
        return;
    // On a terminal the line stays open for the phase's bar.
    const bool bar = m_terminal && barWidth() > 0;
    writeText(m_err, bar ? text : text + QLatin1Char('\n'));
    m_lineOpen = bar;
}

void ConsoleReport::progressMaximumSet(int maximum)
{
    m_maximum = maximum;
    m_shownPercent = -1;
}

void ConsoleReport::progressValueSet(int value)
{
    if (m_maximum <= 0 || m_quiet)
        return;
    const int percent = static_cast<int>(qBound(0LL, value * 100LL / m_maximum, 100LL));
    const int width = m_terminal ? barWidth() : 0;
    if (width > 0 && m_lineOpen) {
        if (percent == m_shownPercent)
            return;
        m_shownPercent = percent;
        writeText(m_err, QLatin1Char('\r') + m_status + QStringLiteral(" [") +
                             QString(percent * width / 100, QLatin1Char('#')) +
                             QString(width - percent * width / 100, QLatin1Char('.')) + QStringLiteral("] ") +
                             QString::number(percent).rightJustified(3) + QLatin1Char('%'));
        return;
    }
    // Plain lines: every tenth once.
    const int tenth = percent / 10 * 10;
    if (tenth == 0 || tenth <= m_shownPercent)
        return;
    m_shownPercent = tenth;
    if (m_lineOpen) {
        // The terminal became too narrow for the bar in the middle of a phase.
        m_lineOpen = false;
        writeText(m_err, QStringLiteral("\n"));
    }
    writeText(m_err, QString::number(tenth) + QStringLiteral("%\n"));
}

void ConsoleReport::finishLine()
{
    if (!m_lineOpen)
        return;
    m_lineOpen = false;
    writeText(m_err, QStringLiteral("\n"));
}

void ConsoleReport::result(const QString& text)
{
    finishLine();
    if (!m_quiet)
        writeText(m_out, text + QLatin1Char('\n'));
}

void ConsoleReport::failure(const QString& subject, const QString& text)
{
    finishLine();
    writeText(m_err, QCoreApplication::applicationName() + QStringLiteral(": ") +
                         (subject.isEmpty() ? QString() : subject + QStringLiteral(": ")) + text +
                         QLatin1Char('\n'));
}

}  // namespace whirlan::programmer
