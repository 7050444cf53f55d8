// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace whirlan::platform {

// What one file dialog component remembers between its uses: the path chosen
// last, proposed again at the next showing. A folder there opens the dialog
// in it with no name proposed.
struct FileDialogState {
    QString lastPath;
};

enum class MessageIcon { None, Information };

// An open dialog with a title of its own and further filter entries after
// the first, each "description|*.a;*.b"; it starts on startFilter when that
// is one of them, else on the first.
struct OpenFileRequest {
    QString filter;
    QStringList moreFilters;
    QString title;
    QString startFilter = {};
};

// The answers to the question before unsaved work would be lost.
enum class UnsavedChoice { Save, Discard, Cancel };

// Everything that blocks on the user: message boxes and file dialogs. The
// windows only talk to this interface, so tests can script the answers.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // A box with a single OK button. An empty title means the program's title.
    virtual void showMessage(const QString& text, const QString& title = {},
                             MessageIcon icon = MessageIcon::None) = 0;
    // A box with Yes and No; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // The same two boxes about one file: the text as it is, and the file's
    // path beneath it, so a long path never changes the sentence.
    virtual void showFileFailure(const QString& text, const QString& file)
    {
        showMessage(text + QStringLiteral("\n\n") + file);
    }
    virtual bool askAboutFile(const QString& text, const QString& file)
    {
        return askYesNo(text + QStringLiteral("\n\n") + file);
    }
    // Open and save dialogs with one filter entry "description|*.a;*.b".
    // They return the chosen path, or nothing when the user cancelled; on a
    // choice the state remembers the path.
    virtual std::optional<QString> askOpenFileName(FileDialogState& state, const QString& filter) = 0;
    virtual std::optional<QString> askSaveFileName(FileDialogState& state, const QString& filter) = 0;
    // The same open dialog, titled and with more filter entries.
    virtual std::optional<QString> askOpenFile(FileDialogState& state, const OpenFileRequest& request)
    {
        return askOpenFileName(state, request.filter);
    }
    // Before a save replaces a file: Yes and No, No the default; true for Yes.
    virtual bool askReplace(const QString& text) { return askYesNo(text); }
    // Save, Discard and Cancel, Save the default. Where nothing is ever
    // unsaved the question never comes; the default loses nothing.
    virtual UnsavedChoice askSaveChanges(const QString& text)
    {
        (void)text;
        return UnsavedChoice::Cancel;
    }
};

// Passes every box and dialog on to other UserDialogs, calling opening()
// just before each: a box takes the mouse from the window under it, and
// whoever follows a gesture there has to know that its release will not come.
class NotifyingDialogs final : public UserDialogs {
public:
    NotifyingDialogs(UserDialogs& dialogs, std::function<void()> opening)
        : m_dialogs(dialogs), m_opening(std::move(opening))
    {
    }

    void showMessage(const QString& text, const QString& title = {},
                     MessageIcon icon = MessageIcon::None) override;
    bool askYesNo(const QString& text) override;
    void showFileFailure(const QString& text, const QString& file) override;
    bool askAboutFile(const QString& text, const QString& file) override;
    std::optional<QString> askOpenFileName(FileDialogState& state, const QString& filter) override;
    std::optional<QString> askSaveFileName(FileDialogState& state, const QString& filter) override;
    std::optional<QString> askOpenFile(FileDialogState& state, const OpenFileRequest& request) override;
    bool askReplace(const QString& text) override;
    UnsavedChoice askSaveChanges(const QString& text) override;

private:
    UserDialogs& m_dialogs;
    std::function<void()> m_opening;
};

// "Files *.JPG|*.jpg;*.gif" -> "Files *.JPG (*.jpg *.gif)", the form Qt's dialogs take.
QString qtFilterFromDesign(const QString& designFilter);

}  // namespace whirlan::platform
