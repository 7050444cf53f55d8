// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/readfontsahead.h"

#ifdef WHIRLAN_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <thread>
#endif

namespace whirlan::platform {

void readFontsAhead()
{
#ifdef WHIRLAN_FONTCONFIG
    // FcInit keeps the first configuration made and drops one made by a
    // second caller at the same time, so Qt's own call is safe at any moment.
    // Nothing waits for the thread: the process may end while it reads.
    std::thread([] { FcInit(); }).detach();
#endif
}

}  // namespace whirlan::platform
