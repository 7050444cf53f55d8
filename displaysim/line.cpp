// SPDX-License-Identifier: GPL-3.0-or-later
#include "displaysim/line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace whirlan::displaysim {

namespace {

// The link path may name nothing yet or a symbolic link (one left by an
// earlier run, or one the user points elsewhere), which is replaced. Anything
// else there belongs to the user and is never removed.
bool linkPathIsFree(const std::string& linkPath)
{
    struct stat status {};
    if (::lstat(linkPath.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return true;
        std::fprintf(stderr, "whirlan-displaysim: cannot use %s: %s\n", linkPath.c_str(),
                     std::strerror(errno));
        return false;
    }
    if (S_ISLNK(status.st_mode))
        return true;
    std::fprintf(
        stderr,
        "whirlan-displaysim: %s exists and is not a symbolic link; it is left as it is (choose another "
        "--link PATH)\n",
        linkPath.c_str());
    return false;
}

// Makes linkPath a symbolic link to target: made under a name of its own
// beside it, then renamed over the path, so the path never names anything
// but a link.
bool makeLink(const char* target, const std::string& linkPath, Line& line)
{
    const std::string fresh = linkPath + ".displaysim-" + std::to_string(::getpid());
    if (::symlink(target, fresh.c_str()) != 0) {
        std::fprintf(stderr, "whirlan-displaysim: cannot link %s to %s: %s\n", linkPath.c_str(), target,
                     std::strerror(errno));
        return false;
    }
    // Looked at again just before: the path may have changed since the start.
    if (!linkPathIsFree(linkPath)) {
        ::unlink(fresh.c_str());
        return false;
    }
    struct stat status {};
    if (::lstat(fresh.c_str(), &status) != 0 || ::rename(fresh.c_str(), linkPath.c_str()) != 0) {
        std::fprintf(stderr, "whirlan-displaysim: cannot link %s to %s: %s\n", linkPath.c_str(), target,
                     std::strerror(errno));
        ::unlink(fresh.c_str());
        return false;
    }
    line.linkDevice = status.st_dev;
    line.linkInode = status.st_ino;
    return true;
}

}  // namespace

std::optional<Line> openLine(const std::string& linkPath)
{
    if (!linkPathIsFree(linkPath))
        return std::nullopt;
    Line line;
    char slaveName[256] = {};
    if (::openpty(&line.master, &line.slave, slaveName, nullptr, nullptr) != 0) {
        std::fprintf(stderr, "whirlan-displaysim: openpty: %s\n", std::strerror(errno));
        return std::nullopt;
    }
    // Raw mode, so every byte value passes unchanged. Our own slave descriptor
    // stays open: without it the master reports a hang-up every time the
    // programmer closes the port between runs.
    termios raw{};
    ::tcgetattr(line.slave, &raw);
    ::cfmakeraw(&raw);
    ::cfsetispeed(&raw, B19200);
    ::cfsetospeed(&raw, B19200);
    ::tcsetattr(line.slave, TCSANOW, &raw);
    ::fcntl(line.master, F_SETFD, FD_CLOEXEC);
    ::fcntl(line.slave, F_SETFD, FD_CLOEXEC);
    // Replies wait in our own queue when a client does not read them, so the
    // simulator never sits in a write that no stop signal can end.
    ::fcntl(line.master, F_SETFL, ::fcntl(line.master, F_GETFL) | O_NONBLOCK);

    if (!makeLink(slaveName, linkPath, line)) {
        ::close(line.master);
        ::close(line.slave);
        return std::nullopt;
    }
    std::printf("%s\n", linkPath.c_str());
    std::fflush(stdout);
    return line;
}

void closeLine(const Line& line, const std::string& linkPath)
{
    ::close(line.master);
    ::close(line.slave);
    struct stat status {};
    if (::lstat(linkPath.c_str(), &status) == 0 && S_ISLNK(status.st_mode) &&
        status.st_dev == line.linkDevice && status.st_ino == line.linkInode)
        ::unlink(linkPath.c_str());
    else
        std::fprintf(stderr, "whirlan-displaysim: %s is no longer the link it made; it is left as it is\n",
                     linkPath.c_str());
}

}  // namespace whirlan::displaysim
