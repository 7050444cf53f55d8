// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/readfontsahead.h"

#ifdef WHIRLAN_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <system_error>
#include <thread>
#endif

namespace whirlan::platform {

#ifdef WHIRLAN_FONTCONFIG
namespace {

// A reading cut short by the program's end would leave its half-read
// configuration as memory nobody holds.
struct FontReading {
    std::thread thread;
    void wait()
    {
        if (thread.joinable())
            thread.join();
    }
    ~FontReading() { wait(); }
};

FontReading& fontReading()
{
    static FontReading reading;
    return reading;
}

}  // namespace
#endif

void readFontsAhead()
{
#ifdef WHIRLAN_FONTCONFIG
    FontReading& reading = fontReading();
    if (reading.thread.joinable())
        return;
    try {
        // Qt's font database takes the configuration FcInit makes the
        // current one.
        reading.thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration when it needs it.
    }
#endif
}

void waitForFontsReadAhead()
{
#ifdef WHIRLAN_FONTCONFIG
    fontReading().wait();
#endif
}

}  // namespace whirlan::platform
