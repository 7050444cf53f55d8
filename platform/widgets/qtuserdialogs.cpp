// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/qtuserdialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace whirlan::platform {

// Answers the program's questions with Qt boxes made afresh for each call and run with exec(), so
// a method returns only once the user has closed its box. The three file questions meet in
// askFileName and differ there in the request and the accept mode. The caller's FileDialogState
// carries the last path from one dialog to the next. The parent is read at each call, so a window
// set later holds from the next box on.
QtUserDialogs::QtUserDialogs(QString programTitle, QWidget* parent)
    : m_parent(parent), m_programTitle(std::move(programTitle))
{
}

void QtUserDialogs::showMessage(const QString& text, const QString& title, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                    title.isEmpty() ? m_programTitle : title, text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtUserDialogs::askYesNo(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, m_programTitle, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    // Escape or the box's close button counts as No, the one button with a rejecting role.
    return box.exec() == QMessageBox::Yes;
}

void QtUserDialogs::showFileFailure(const QString& text, const QString& file)
{
    QMessageBox box(QMessageBox::NoIcon, m_programTitle, text, QMessageBox::Ok, m_parent);
    box.setInformativeText(file);
    box.exec();
}

bool QtUserDialogs::askAboutFile(const QString& text, const QString& file)
{
    QMessageBox box(QMessageBox::NoIcon, m_programTitle, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setInformativeText(file);
    return box.exec() == QMessageBox::Yes;
}

bool QtUserDialogs::askReplace(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, m_programTitle, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    // Enter pressed without reading keeps the existing file.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

UnsavedChoice QtUserDialogs::askSaveChanges(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, m_programTitle, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_parent);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedChoice::Save;
    case QMessageBox::Discard:
        return UnsavedChoice::Discard;
    // Cancel, Escape and closing the box all end here, so nothing is saved or discarded without an
    // explicit choice.
    default:
        return UnsavedChoice::Cancel;
    }
}

std::optional<QString> QtUserDialogs::askOpenFileName(FileDialogState& state, const QString& filter)
{
    return askFileName(state, {filter, {}, {}}, false);
}

std::optional<QString> QtUserDialogs::askOpenFile(FileDialogState& state, const OpenFileRequest& request)
{
    return askFileName(state, request, false);
}

std::optional<QString> QtUserDialogs::askSaveFileName(FileDialogState& state, const QString& filter)
{
    return askFileName(state, {filter, {}, {}}, true);
}

std::optional<QString> QtUserDialogs::askFileName(FileDialogState& state, const OpenFileRequest& request,
                                                  bool forSaving)
{
    QFileDialog dialog(m_parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // An existing name is returned like any other; the question about replacing it is
    // askReplace's, which the caller has to ask.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile: an open dialog accepts a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters{qtFilterFromDesign(request.filter)};
    for (const QString& more : request.moreFilters)
        filters << qtFilterFromDesign(more);
    dialog.setNameFilters(filters);
    // Converted just as the list above is, since Qt selects a filter only when its text matches
    // one of the list.
    if (!request.startFilter.isEmpty())
        dialog.selectNameFilter(qtFilterFromDesign(request.startFilter));
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    // A folder is where the dialog opens, with no name proposed.
    if (QFileInfo(state.lastPath).isDir())
        dialog.setDirectory(state.lastPath);
    else if (!state.lastPath.isEmpty())
        dialog.selectFile(state.lastPath);
    // A cancelled dialog leaves the state alone, so the next one opens where this one did.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Kept as a full file path: the next dialog proposes this name again, in its folder.
    state.lastPath = dialog.selectedFiles().constFirst();
    return state.lastPath;
}

}  // namespace whirlan::platform
