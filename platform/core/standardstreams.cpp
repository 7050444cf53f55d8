// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/standardstreams.h"

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace whirlan::platform {

void prepareResultStreams()
{
#ifndef _WIN32
    for (int stream = 0; stream <= 2; ++stream) {
        if (::fcntl(stream, F_GETFD) >= 0)
            continue;
        const int null = ::open("/dev/null", stream == 0 ? O_RDONLY : O_WRONLY);
        // The lowest free number: the stream's own, as the ones below it are open.
        if (null >= 0 && null != stream) {
            ::dup2(null, stream);
            ::close(null);
        }
    }
    ::signal(SIGPIPE, SIG_IGN);
#endif
}

}  // namespace whirlan::platform
