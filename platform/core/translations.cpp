// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace whirlan::platform {

namespace {

// The program's catalogues are built into it; Qt's come with Qt (Debian's
// qt6-translations-l10n), or beside the program where Qt is shipped with it.
QStringList qtTranslationFolders()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
}

bool install(QObject& owner, const QLocale& locale, const QString& catalogue, const QStringList& folders)
{
    for (const QString& folder : folders) {
        auto* translator = new QTranslator(&owner);
        if (translator->load(locale, catalogue, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

}  // namespace

bool installTranslations(QObject& owner, const QString& catalogue, const QLocale& locale)
{
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return false;
    const bool ours = install(owner, locale, catalogue, {QStringLiteral(":/i18n")});
    // Qt's own texts follow only where the program speaks the language too, so
    // a window never mixes two languages other than English.
    if (ours)
        install(owner, locale, QStringLiteral("qtbase"), qtTranslationFolders());
    return ours;
}

}  // namespace whirlan::platform
