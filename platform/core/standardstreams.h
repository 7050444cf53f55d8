// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace whirlan::platform {

// Readies the standard streams of a batch that prints its results as it
// goes. A stream that came closed gets the null device in its place, so no
// file the program opens later takes its number and receives what was meant
// for the stream. A reader that goes away (a pipe into head) makes writes
// fail instead of ending the program, so the batch can go on.
void prepareResultStreams();

}  // namespace whirlan::platform
