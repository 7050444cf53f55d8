// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/outputs.h"

#include "platform/core/console.h"
#include "platform/core/fileidentity.h"
#include "platform/core/savefile.h"

#include <memory>
#include <utility>
#include <vector>

namespace whirlan::convert {

namespace {

// The converter writes names it makes up itself into folders that may be
// shared (a /tmp, a group's folder): a link put there by someone else would
// let them choose which of the running user's files is replaced. The editor
// follows links on save, as its users expect; a batch run as another user
// does not.
std::optional<QString> plantedLink(const QString& path)
{
    if (!platform::followsForeignLink(path))
        return std::nullopt;
    return path + QStringLiteral(": is a symbolic link in a folder of another user, or of another owner; "
                                 "it is not followed (name the file it points to instead)");
}

}  // namespace

std::optional<QString> writeOutputs(const QList<Output>& outputs)
{
    std::vector<std::pair<QString, std::unique_ptr<platform::PendingSave>>> saves;
    const Output* toStandardOutput = nullptr;
    for (const Output& output : outputs) {
        if (output.path == kStandardStream) {
            toStandardOutput = &output;
            continue;
        }
        if (auto refused = plantedLink(output.path))
            return refused;
        // An output is the conversion's product alone: a longer file it
        // replaces keeps nothing of its own.
        saves.emplace_back(output.path, std::make_unique<platform::PendingSave>(output.path));
        if (const auto failure = saves.back().second->write(output.bytes, platform::FileTail::Drop))
            return output.path + QStringLiteral(": ") + failure->description;
    }
    // Looked at again: a link planted while the temporaries were written
    // would be followed by the rename.
    for (const Output& output : outputs) {
        if (output.path == kStandardStream)
            continue;
        if (auto refused = plantedLink(output.path))
            return refused;
    }
    if (toStandardOutput) {
        if (const auto failure = platform::writeBytes(stdout, toStandardOutput->bytes))
            return QStringLiteral("standard output: ") + failure->description;
    }
    for (const auto& save : saves) {
        if (const auto failure = save.second->commit())
            return save.first + QStringLiteral(": ") + failure->description;
    }
    return std::nullopt;
}

}  // namespace whirlan::convert
