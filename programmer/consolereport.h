// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/userdialogs.h"

#include <QString>

#include <cstdio>

namespace whirlan::programmer {

class DeviceLink;

// What a run started from the command line shows: its status texts and
// progress on the error stream, as a bar that redraws itself on a terminal and
// as plain lines otherwise (each status, then every tenth of a phase as
// "10%".."100%"), and its message, the text the window shows in a box, on the
// output stream.
class ConsoleReport final : public platform::UserDialogs {
public:
    ConsoleReport(std::FILE* out, std::FILE* err, bool terminal);

    // Shows what this run reports from now on.
    void follow(DeviceLink& link);

    void statusSet(const QString& text);
    void progressMaximumSet(int maximum);
    void progressValueSet(int value);
    // Ends a bar's line, so that what comes next starts on a line of its own.
    void finishLine();

    void showMessage(const QString& text, const QString& title = {},
                     platform::MessageIcon icon = platform::MessageIcon::None) override;
    // Nobody to ask on the command line.
    bool askYesNo(const QString&) override { return false; }
    std::optional<QString> askOpenFileName(platform::FileDialogState&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> askSaveFileName(platform::FileDialogState&, const QString&) override
    {
        return std::nullopt;
    }

private:
    static constexpr int kBarWidth = 30;

    std::FILE* m_out;
    std::FILE* m_err;
    bool m_terminal;
    QString m_status;
    bool m_lineOpen = false;
    int m_maximum = 0;
    int m_shownPercent = -1;
};

}  // namespace whirlan::programmer
