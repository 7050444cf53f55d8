// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/userdialogs.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace whirlan::platform {

// A stand-in for the user in tests: answers come from queues filled by the
// test, and everything shown is recorded. An unexpected question fails loudly
// through the hook instead of blocking.
class ScriptedDialogs final : public UserDialogs {
public:
    struct Message {
        QString text;
        QString title;
        MessageIcon icon;
        QString file = {};  // the file a box about one file names beneath its text
    };
    struct FileRequest {
        bool forSaving;
        QString filter;
        QString proposedPath;
        QStringList moreFilters = {};
        QString title = {};
        QString startFilter = {};
    };

    // Queued answers. A file answer of std::nullopt is a cancel.
    std::deque<bool> yesNoAnswers;
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<UnsavedChoice> unsavedAnswers;
    // Whether to replace a file a save found there; with none queued, Yes:
    // the user chose that very file in the dialog.
    std::deque<bool> replaceAnswers;

    // Recorded traffic: every question, Yes/No, replace and unsaved alike.
    std::vector<Message> messages;
    QStringList questions;
    // The file each question about one file named, beside its text in questions.
    QStringList questionFiles;
    std::vector<FileRequest> fileRequests;

    // Runs inside showMessage, e.g. to look at the window while the box "is open".
    std::function<void(const Message&)> onMessage;
    // Called when a question or a file dialog comes with no queued answer.
    std::function<void(const QString&)> onUnexpected;

    void showMessage(const QString& text, const QString& title, MessageIcon icon) override;
    bool askYesNo(const QString& text) override;
    void showFileFailure(const QString& text, const QString& file) override;
    bool askAboutFile(const QString& text, const QString& file) override;
    std::optional<QString> askOpenFileName(FileDialogState& state, const QString& filter) override;
    std::optional<QString> askSaveFileName(FileDialogState& state, const QString& filter) override;
    std::optional<QString> askOpenFile(FileDialogState& state, const OpenFileRequest& request) override;
    bool askReplace(const QString& text) override;
    UnsavedChoice askSaveChanges(const QString& text) override;

    QStringList messageTexts() const;

private:
    std::optional<QString> answerFile(FileDialogState& state, const QString& filter, bool forSaving);
};

}  // namespace whirlan::platform
