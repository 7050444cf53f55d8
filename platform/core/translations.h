// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

class QObject;

namespace whirlan::platform {

// Installs the program's own translation (the catalogue built into the
// program, e.g. "whirlan") and Qt's own (file dialogs, message box buttons)
// for the first of the locale's languages that has one. English is the
// language of the sources, so an English or "C" locale installs nothing.
// Returns whether the program's own translation was found. The translations
// stay installed as long as owner lives (the application, in a program).
bool installTranslations(QObject& owner, const QString& catalogue, const QLocale& locale = QLocale::system());

}  // namespace whirlan::platform
