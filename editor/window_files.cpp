#include "window.h"

#include "ui_window.h"

namespace whirlan {

// "Open", "Save", "Export", "Arearance Setup" and the colour offsets file.

void Form1::wireFiles() {}

void Form1::LoadOffsets() {}

void Form1::SaveOffsets() {}

}  // namespace whirlan
