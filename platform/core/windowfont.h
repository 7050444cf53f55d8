// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStringList>

namespace whirlan::platform {

// The font of every window of both programs. The windows' fixed control sizes
// were laid out for Arial at 8 points; Liberation Sans has Arial's metrics.
// Where neither is installed, a narrower family or a smaller size of the
// system's font takes its place, so every text still fits its control.
QFont windowFont();

// The same choice among the given installed families (tests leave some out).
QFont chooseWindowFont(const QStringList& installedFamilies);

// Makes windowFont() the font of the whole application: windows, message
// boxes and file dialogs alike. Call it once, before the first window.
void useWindowFont();

}  // namespace whirlan::platform
