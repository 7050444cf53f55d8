// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace whirlan::platform {

// Whether two paths name one file, also through symbolic or hard links. A name
// that does not exist yet counts by its folder and its own name.
bool isSameFile(const QString& first, const QString& second);

// A key that paths share when they name one file by isSameFile's rule, for
// comparing many paths at once.
QString fileKey(const QString& path);

// Whether writing to path would follow a symbolic link that another user
// could have put there to redirect the write: a link in a folder that the
// running user does not own, or a link that someone else owns, at any step of
// a chain of links. False where files have no owners.
bool followsForeignLink(const QString& path);

}  // namespace whirlan::platform
