// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/programarguments.h"

#include "platform/core/systemname.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// after windows.h, whose types it uses
#include <shellapi.h>
#endif

namespace whirlan::platform {

// Builds the argument list from the wide command line on Windows, and from argv elsewhere.
QStringList programArguments(int argc, char** argv)
{
    QStringList arguments;
#ifdef _WIN32
    int count = 0;
    if (wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        ::LocalFree(wide);
        return arguments;
    }
#endif
    // Windows gets here too when the split above returns null, so argv still supplies the
    // arguments.
    for (int i = 0; i < argc; ++i)
        arguments << nameFromSystem(argv[i]);
    return arguments;
}

}  // namespace whirlan::platform
