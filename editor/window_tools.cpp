#include "window.h"

#include "ui_window.h"

namespace whirlan {

// The canvas mouse handlers of the four drawing tools.

void Form1::wireTools() {}

void Form1::canvasMouseDown(std::int16_t, float, float) {}

void Form1::canvasMouseMove(std::int16_t, float, float) {}

void Form1::canvasMouseUp(std::int16_t, float, float) {}

}  // namespace whirlan
