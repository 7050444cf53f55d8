// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/userdialogs.h"

#include <QStringList>

namespace whirlan::platform {

// Rewrites filter strings into the form Qt's dialogs take, and forwards each dialog call to the
// wrapped object. Every forwarding method runs m_opening first, because the wrapped call may
// return only once the user has answered. m_opening must hold a callable, since calling an empty
// std::function throws.
QString qtFilterFromDesign(const QString& designFilter)
{
    const int bar = designFilter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return designFilter;
    const QString description = designFilter.left(bar);
    // Empty patterns are dropped: "Images|*.png;;*.jpg" gives "Images (*.png *.jpg)".
    QStringList patterns = designFilter.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

void NotifyingDialogs::showMessage(const QString& text, const QString& title, MessageIcon icon)
{
    m_opening();
    m_dialogs.showMessage(text, title, icon);
}

bool NotifyingDialogs::askYesNo(const QString& text)
{
    m_opening();
    return m_dialogs.askYesNo(text);
}

// Forwarded rather than inherited, as the base version would go through showMessage and bypass the
// wrapped object's own override.
void NotifyingDialogs::showFileFailure(const QString& text, const QString& file)
{
    m_opening();
    m_dialogs.showFileFailure(text, file);
}

bool NotifyingDialogs::askAboutFile(const QString& text, const QString& file)
{
    m_opening();
    return m_dialogs.askAboutFile(text, file);
}

std::optional<QString> NotifyingDialogs::askOpenFileName(FileDialogState& state, const QString& filter)
{
    m_opening();
    return m_dialogs.askOpenFileName(state, filter);
}

std::optional<QString> NotifyingDialogs::askSaveFileName(FileDialogState& state, const QString& filter)
{
    m_opening();
    return m_dialogs.askSaveFileName(state, filter);
}

// The base version would pass on only request.filter, losing the title and further filters.
std::optional<QString> NotifyingDialogs::askOpenFile(FileDialogState& state, const OpenFileRequest& request)
{
    m_opening();
    return m_dialogs.askOpenFile(state, request);
}

bool NotifyingDialogs::askReplace(const QString& text)
{
    m_opening();
    return m_dialogs.askReplace(text);
}

// Without this override the base would answer Cancel and never ask.
UnsavedChoice NotifyingDialogs::askSaveChanges(const QString& text)
{
    m_opening();
    return m_dialogs.askSaveChanges(text);
}

}  // namespace whirlan::platform
