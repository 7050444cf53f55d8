// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/workerthreads.h"

#include <QByteArray>

namespace whirlan::platform {

void prepareWorkerThreads()
{
#ifdef _WIN32
    // Qt keeps a stack for the compiled matching of its regular expressions
    // in each thread that needs one, freed when the thread ends; with
    // MinGW's thread-local storage that happens after the storage is gone,
    // and the thread crashes as it ends. Matching without compiling needs no
    // such stack.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif
}

}  // namespace whirlan::platform
