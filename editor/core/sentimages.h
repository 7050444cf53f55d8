// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/export.h"
#include "platform/core/failure.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <variant>

namespace whirlan::editor {

// How long an image handed to the loader is kept. The loader reads its file
// again at every "Program Chip", also after the editor has ended, so the
// images cannot go with the editor; a day covers a session at the display.
inline constexpr std::chrono::hours kSentImageLifetime{24};

// The memory images "Send to Display" hands to the loader, in a folder of the
// user's own (made readable by this user only). Each image gets a folder of
// its own there, under a name nobody can guess, and is named after the
// picture, so the loader's window shows "dog.BIN" and a loader still open on
// an earlier image never meets the next under its name. Each write first
// removes the images older than kSentImageLifetime; nothing else in the
// folder is touched.
class SentImages {
public:
    explicit SentImages(QString folder);

    // The file written, or why it could not be.
    std::variant<QString, platform::Failure> write(const MemoryImage& image, const QString& pictureName,
                                                   const QDateTime& now = QDateTime::currentDateTime());

private:
    void removeImagesOlderThan(const QDateTime& limit) const;

    QString m_folder;
};

}  // namespace whirlan::editor
