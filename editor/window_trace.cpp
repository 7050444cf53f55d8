#include "window.h"

#include "ui_window.h"

namespace whirlan {

// "Load", "Hide", "Trace" and the threshold scroll bars.

void Form1::wireTracing() {}

}  // namespace whirlan
