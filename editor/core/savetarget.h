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

// What the project dialog of Save proposes: the window's project; for a
// picture not saved yet, a project named after the photograph laid under it
// (dog.jpg gives dog.pov) in the folder the dialog was last in; else that
// folder alone. Never a photograph or an image, which the save would
// overwrite with a project.
QString proposedProjectPath(const QString& lastDialogPath, const QString& projectFile,
                            const QString& photograph);

// The folder a file dialog last chose in (the path itself when it is a
// folder), for a dialog that proposes no file; empty when it chose nothing.
QString dialogFolder(const QString& lastDialogPath);

}  // namespace whirlan::editor
