// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace whirlan::platform {

// Where the editor's "Send to Display" leaves the memory images it hands to
// the loader: "sent-to-display" in the editor's cache folder, whichever of
// the two programs asks (each has a cache folder of its own name).
QString sentImagesFolder();

// Whether path lies somewhere inside folder, by their names.
bool liesInside(const QString& path, const QString& folder);

}  // namespace whirlan::platform
