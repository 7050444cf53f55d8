// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/programexit.h"

#include <cstdio>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WHIRLAN_ENDS_THE_USUAL_WAY
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(_WIN32)
#define WHIRLAN_ENDS_THE_USUAL_WAY
#endif

namespace whirlan::platform {

// Flushes the C output streams and ends the process at once, or simply returns where the macro is
// set.
void endWithoutTeardown(int status)
{
#ifdef WHIRLAN_ENDS_THE_USUAL_WAY
    (void)status;
#else
    // _Exit need not flush stdio buffers.
    std::fflush(nullptr);
    std::_Exit(status);
#endif
}

}  // namespace whirlan::platform
