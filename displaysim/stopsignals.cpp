// SPDX-License-Identifier: GPL-3.0-or-later
#include "displaysim/stopsignals.h"

namespace whirlan::displaysim {

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;
sigset_t g_stopSignals;

void onStopSignal(int signalNumber)
{
    g_stopSignal = signalNumber;
}

}  // namespace

void catchStopSignals()
{
    sigemptyset(&g_stopSignals);
    sigaddset(&g_stopSignals, SIGINT);
    sigaddset(&g_stopSignals, SIGTERM);
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a waiting call returns with EINTR
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    // A reader that goes away (a record FIFO, a pipe on standard error) is a
    // failed write, not the end.
    ::signal(SIGPIPE, SIG_IGN);
}

bool stopRequested()
{
    return g_stopSignal != 0;
}

const sigset_t& stopSignals()
{
    return g_stopSignals;
}

}  // namespace whirlan::displaysim
