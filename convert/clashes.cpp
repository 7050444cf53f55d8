// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/clashes.h"

#include "convert/outputs.h"
#include "platform/core/fileidentity.h"

#include <QHash>

namespace whirlan::convert {

// Gives a reason in `refused` to each job that must not run, in two passes over the list. The
// first gathers the inputs of all jobs, so a target can clash with a later job's input too; the
// second checks each job's targets against them and against what earlier accepted jobs write. List
// order thus decides which of two jobs with one target goes ahead.
void refuseClashes(QList<Job>& jobs)
{
    QHash<QString, QString> inputs;  // file key -> the input that names it first
    // For standard input, `source` is the temporary file holding the bytes: that file is compared,
    // while messages keep `input`.
    const auto inputFile = [](const Job& job) { return job.source.isEmpty() ? job.input : job.source; };
    for (const Job& job : jobs)
        inputs.insert(platform::fileKey(inputFile(job)), job.input);
    struct Writer {
        QString role;
        QString input;
    };
    QHash<QString, Writer> written;  // file key -> the earlier job that writes it
    for (Job& job : jobs) {
        struct Target {
            QString path;
            QString role;
            QString key;
        };
        QList<Target> targets;
        if (!job.dump.isEmpty())
            targets.append({job.dump, QStringLiteral("dump"), platform::fileKey(job.dump)});
        targets.append({job.output, QStringLiteral("output"), platform::fileKey(job.output)});
        const QString inputKey = platform::fileKey(inputFile(job));
        if (targets.size() == 2 && targets[0].key == targets[1].key)
            job.refused = QStringLiteral("its dump %1 would replace its output %2").arg(job.dump, job.output);
        // The dump is tested before the output, and the first reason found is kept.
        for (const Target& target : targets) {
            if (!job.refused.isEmpty())
                break;
            if (target.path == kStandardStream)
                continue;
            if (target.key == inputKey)
                job.refused = QStringLiteral("its %1 %2 would replace it").arg(target.role, target.path);
            else if (inputs.contains(target.key))
                job.refused = QStringLiteral("its %1 %2 would replace the input %3")
                                  .arg(target.role, target.path, inputs.value(target.key));
            else if (const auto writer = written.constFind(target.key); writer != written.cend())
                job.refused = QStringLiteral("its %1 %2 is also %3 of %4")
                                  .arg(target.role, target.path,
                                       writer->role == target.role ? QStringLiteral("that")
                                                                   : QStringLiteral("the ") + writer->role,
                                       writer->input);
        }
        if (!job.refused.isEmpty())
            continue;
        // A refused job claims nothing, so a later one may still write that file. With a/x.jpg and
        // b/x.jpg traced into out/, the first claims out/x.pov and the second is refused.
        for (const Target& target : targets) {
            if (target.path != kStandardStream)
                written.insert(target.key, Writer{target.role, job.input});
        }
    }
}

}  // namespace whirlan::convert
