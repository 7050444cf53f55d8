// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/fileidentity.h"

#include "platform/core/filecalls.h"
#include "platform/core/systemname.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace whirlan::platform {

// Decides whether paths name one file by device and inode numbers first, and by the fully resolved
// path where those cannot be had. The comparison and the key use the same order, so one pair or
// many paths are judged alike. The link check stands apart: it walks a chain of links one step at
// a time, because it needs the owner of each link and of the folder holding it.
bool isSameFile(const QString& first, const QString& second)
{
    bool known = false;
    const bool same = filecalls::sameFileNumbers(first, second, known);
    if (known)
        return same;
#ifdef _WIN32
    return filecalls::resolvedPath(first).compare(filecalls::resolvedPath(second), Qt::CaseInsensitive) == 0;
#else
    return filecalls::resolvedPath(first) == filecalls::resolvedPath(second);
#endif
}

QString fileKey(const QString& path)
{
    const QString numbers = filecalls::fileNumbers(path);
    // The # keeps a key made of numbers, such as #2049:77, apart from a resolved path, which is
    // absolute.
    if (!numbers.isEmpty())
        return QLatin1Char('#') + numbers;
#ifdef _WIN32
    return filecalls::resolvedPath(path).toCaseFolded();
#else
    return filecalls::resolvedPath(path);
#endif
}

bool followsForeignLink(const QString& path)
{
#ifndef _WIN32
    const uid_t me = ::geteuid();
    QByteArray step = systemName(path);
    // As many steps as the system follows before it gives up (ELOOP).
    for (int depth = 0; depth < 40; ++depth) {
        struct stat link {};
        if (::lstat(step.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
            return false;
        const int slash = step.lastIndexOf('/');
        const QByteArray folderName = slash < 0 ? QByteArray(".") : step.left(slash == 0 ? 1 : slash);
        struct stat folder {};
        if (link.st_uid != me || ::stat(folderName.constData(), &folder) != 0 || folder.st_uid != me)
            return true;
        // One byte more than lstat reported: a completely filled buffer means the link changed in
        // between and its target may be cut off, which counts as foreign.
        QByteArray target(static_cast<int>(link.st_size) + 1, '\0');
        const ssize_t n =
            ::readlink(step.constData(), target.data(), static_cast<std::size_t>(target.size()));
        if (n < 0 || n >= target.size())
            return true;
        target.truncate(static_cast<int>(n));
        // A relative target counts from the link's own folder: /a/b pointing to c continues at
        // /a/c.
        step = target.startsWith('/') || slash < 0 ? target : step.left(slash + 1) + target;
    }
    return true;
#else
    Q_UNUSED(path);
    return false;
#endif
}

}  // namespace whirlan::platform
