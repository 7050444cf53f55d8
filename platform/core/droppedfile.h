// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QDropEvent;
class QMimeData;

namespace whirlan::platform {

// The path of the file a drag and drop carries, when it carries exactly one
// local file and the file's suffix is one of suffixes (without the dot,
// compared without regard to case); nothing otherwise.
std::optional<QString> droppedFile(const QMimeData& data, const QStringList& suffixes);

// Takes a drag (entering, moving or dropped) as a copy, whatever the source
// proposed, so the program the file came from never takes it for leave to
// delete the file. A source that offers no copy is refused; returns whether
// the event was taken.
bool acceptAsCopy(QDropEvent& event);

}  // namespace whirlan::platform
