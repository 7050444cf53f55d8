// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/userdialogs.h"

class QWidget;

namespace whirlan::platform {

// The real message boxes and file dialogs. Dialogs are Qt's own (not the
// desktop's) so that "no overwrite question" and "a name that does not exist
// is accepted" hold everywhere.
class QtUserDialogs final : public UserDialogs {
public:
    explicit QtUserDialogs(QString programTitle, QWidget* parent = nullptr);

    // Boxes and dialogs open over this window; main sets it once the window exists.
    void setParentWindow(QWidget* parent) { m_parent = parent; }

    void showMessage(const QString& text, const QString& title, MessageIcon icon) override;
    bool askYesNo(const QString& text) override;
    void showFileFailure(const QString& text, const QString& file) override;
    bool askAboutFile(const QString& text, const QString& file) override;
    std::optional<QString> askOpenFileName(FileDialogState& state, const QString& filter) override;
    std::optional<QString> askSaveFileName(FileDialogState& state, const QString& filter) override;
    std::optional<QString> askOpenFile(FileDialogState& state, const OpenFileRequest& request) override;
    bool askReplace(const QString& text) override;
    UnsavedChoice askSaveChanges(const QString& text) override;

private:
    std::optional<QString> askFileName(FileDialogState& state, const OpenFileRequest& request,
                                       bool forSaving);

    QWidget* m_parent;
    QString m_programTitle;
};

}  // namespace whirlan::platform
