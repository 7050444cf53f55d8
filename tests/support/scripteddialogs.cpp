// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/scripteddialogs.h"

namespace whirlan::platform {

// The box is recorded before the hook runs, so the hook already finds it in messages. The hook
// gets a reference into that vector, valid only until messages grows again.
void ScriptedDialogs::showMessage(const QString& text, const QString& title, MessageIcon icon)
{
    messages.push_back(Message{text, title, icon});
    if (onMessage)
        onMessage(messages.back());
}

// The question is recorded even when no answer is queued; the hook then hears of it and the answer
// is No.
bool ScriptedDialogs::askYesNo(const QString& text)
{
    questions.append(text);
    if (yesNoAnswers.empty()) {
        if (onUnexpected)
            onUnexpected(QStringLiteral("unexpected question: ") + text);
        return false;
    }
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

// Goes into the same list and hook as showMessage, told apart by its file.
void ScriptedDialogs::showFileFailure(const QString& text, const QString& file)
{
    messages.push_back(Message{text, QString(), MessageIcon::None, file});
    if (onMessage)
        onMessage(messages.back());
}

// Takes its answer from yesNoAnswers. Plain questions add nothing to questionFiles, so its indexes
// need not match those of questions.
bool ScriptedDialogs::askAboutFile(const QString& text, const QString& file)
{
    questionFiles.append(file);
    return askYesNo(text);
}

// answerFile records a request on every path, cancel included, so back() is this one. The extra
// fields are filled in afterwards, and onUnexpected runs before they are set.
std::optional<QString> ScriptedDialogs::askOpenFile(FileDialogState& state, const OpenFileRequest& request)
{
    std::optional<QString> answer = answerFile(state, request.filter, false);
    fileRequests.back().moreFilters = request.moreFilters;
    fileRequests.back().title = request.title;
    fileRequests.back().startFilter = request.startFilter;
    return answer;
}

bool ScriptedDialogs::askReplace(const QString& text)
{
    questions.append(text);
    if (replaceAnswers.empty())
        return true;
    const bool answer = replaceAnswers.front();
    replaceAnswers.pop_front();
    return answer;
}

// With no answer queued the hook is told and the choice is Cancel.
UnsavedChoice ScriptedDialogs::askSaveChanges(const QString& text)
{
    questions.append(text);
    if (unsavedAnswers.empty()) {
        if (onUnexpected)
            onUnexpected(QStringLiteral("unexpected question: ") + text);
        return UnsavedChoice::Cancel;
    }
    const UnsavedChoice answer = unsavedAnswers.front();
    unsavedAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::askOpenFileName(FileDialogState& state, const QString& filter)
{
    return answerFile(state, filter, false);
}

std::optional<QString> ScriptedDialogs::askSaveFileName(FileDialogState& state, const QString& filter)
{
    return answerFile(state, filter, true);
}

// The proposed path is recorded before an answer replaces it. Both a queued cancel and an empty
// queue return nothing, but only the empty queue calls the hook.
std::optional<QString> ScriptedDialogs::answerFile(FileDialogState& state, const QString& filter,
                                                   bool forSaving)
{
    fileRequests.push_back(FileRequest{forSaving, filter, state.lastPath});
    if (fileAnswers.empty()) {
        if (onUnexpected)
            onUnexpected(QStringLiteral("unexpected file dialog: ") + filter);
        return std::nullopt;
    }
    std::optional<QString> answer = fileAnswers.front();
    fileAnswers.pop_front();
    // A chosen path becomes the next proposal for the same state; a cancel leaves the old one.
    if (answer)
        state.lastPath = *answer;
    return answer;
}

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const Message& m : messages)
        texts.append(m.text);
    return texts;
}

}  // namespace whirlan::platform
