// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace whirlan::editor {

// The file Save or Export writes for the name typed in its dialog: a name
// without a suffix gets the command's own (".pov", ".BIN"), so the project
// shows in Open's list and the image in the loader's.
QString savePathFor(const QString& typed, const QString& suffix);

// Whether writing path replaces a file that is there and is not `own`, the
// file the window last opened or saved with this command (also through a
// link): the user is asked first.
bool replacesAnotherFile(const QString& path, const QString& own);

// The question before such a save.
QString replaceQuestion(const QString& path);

}  // namespace whirlan::editor
