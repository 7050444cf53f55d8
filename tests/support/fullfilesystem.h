// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// A folder on a file system that is full, for one check that runs in a child
// process, so nothing of it reaches the test process or the machine.
enum class FullBy {
    // A small tmpfs mounted over the folder in the child's own mount
    // namespace and filled up to the last block: writes fail with ENOSPC.
    // Needs the right to mount; where the test lacks it, the row is skipped.
    Tmpfs,
    // A file size limit of 0 bytes (RLIMIT_FSIZE): every write that would
    // make a file grow fails with EFBIG. Works for every user.
    FileSizeLimit,
};

inline int fullFileSystemError(FullBy how)
{
    return how == FullBy::Tmpfs ? ENOSPC : EFBIG;
}

struct FullFolderResult {
    bool available = false;  // false: the child could not make the folder full
    QByteArray report;       // what check() returned in the child
};

// In a child process: prepare() puts the files into folder, the folder's file
// system is then made full, and check() runs and describes what it saw. The
// child never returns into the test; it ends with _exit.
inline FullFolderResult inFullFolder(FullBy how, const QString& folder, const std::function<void()>& prepare,
                                     const std::function<QByteArray()>& check)
{
    constexpr int kUnavailable = 77;
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const QByteArray name = QFile::encodeName(folder);
        if (how == FullBy::Tmpfs) {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("whirlan-test", name.constData(), "tmpfs", 0, "size=64k,mode=0777") != 0)
                ::_exit(kUnavailable);
            // A working folder inside the mount point still stands for the
            // folder beneath it; entering it again by name lands on the mount.
            if (::chdir(QFile::encodeName(QDir::currentPath()).constData()) != 0)
                ::_exit(kUnavailable);
        }
        prepare();
        if (how == FullBy::Tmpfs) {
            const QByteArray filler = name + "/filler";
            const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT, 0600);
            static const char block[512] = {};
            while (fd >= 0 && ::write(fd, block, sizeof block) > 0) {
            }
            if (errno != ENOSPC)
                ::_exit(kUnavailable);
            ::close(fd);
        } else {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit none{0, 0};
            if (::setrlimit(RLIMIT_FSIZE, &none) != 0)
                ::_exit(kUnavailable);
        }
        const QByteArray report = check();
        const char* data = report.constData();
        qsizetype left = report.size();
        while (left > 0) {
            const ssize_t n = ::write(channel[1], data, static_cast<std::size_t>(left));
            if (n <= 0)
                break;
            data += n;
            left -= n;
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    FullFolderResult result;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0)
        result.report.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return {};
    result.available = !(WIFEXITED(status) && WEXITSTATUS(status) == kUnavailable);
    if (result.available && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        result.report += "\nthe child ended with status " + QByteArray::number(status);
    return result;
}
