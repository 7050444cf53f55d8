// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "programmer/core/link.h"

#include <QString>

#include <cstdio>
#include <functional>

namespace whirlan::programmer {

// What a run started from the command line shows: its status texts and
// progress on the error stream, as a bar that redraws itself on a terminal
// (fitted to its width, and plain lines where it is narrower than a bar) and
// as plain lines otherwise (each status, then every tenth of a phase as
// "10%".."100%"); its result, the text the window shows in a box, on the
// output stream; and a failure as one line on the error stream that names the
// program and the port it concerns.
class ConsoleReport final {
public:
    // columns tells the terminal's width as it is now; the default is 80.
    ConsoleReport(std::FILE* out, std::FILE* err, bool terminal, std::function<int()> columns = {});

    // Shows what this run on port reports from now on.
    void follow(DeviceLink& link, const QString& port);
    // Progress and results that succeed say nothing; failures still do.
    void setQuiet(bool quiet) { m_quiet = quiet; }

    void statusSet(const QString& text);
    void progressMaximumSet(int maximum);
    void progressValueSet(int value);
    // Ends a bar's line, so that what comes next starts on a line of its own.
    void finishLine();

    // A result on the output stream.
    void result(const QString& text);
    // "PROGRAM: SUBJECT: text" on the error stream.
    void failure(const QString& subject, const QString& text);

private:
    static constexpr int kBarWidth = 30;
    // A bar narrower than this says too little: plain lines instead.
    static constexpr int kNarrowestBar = 10;

    // The bar's width for the current status on the terminal as wide as it is
    // now; 0 when plain lines fit better.
    int barWidth() const;

    std::FILE* m_out;
    std::FILE* m_err;
    bool m_terminal;
    std::function<int()> m_columns;
    bool m_quiet = false;
    QString m_status;
    bool m_lineOpen = false;
    int m_maximum = 0;
    int m_shownPercent = -1;
};

}  // namespace whirlan::programmer
