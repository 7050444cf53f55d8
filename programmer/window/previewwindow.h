// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/cellfootprint.h"

#include <QWidget>

#include <memory>

namespace Ui {
class PreviewWindowForm;
}
namespace whirlan::platform {
class Canvas;
}

namespace whirlan::programmer {

class LedSpotTable;

// "Preview": the memory image as the spinning display shows it. Non-modal and
// independent of the main window; closing it only hides it.
class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(QWidget* parent = nullptr);
    ~PreviewWindow() override;

    // Shows the window and brings it to the front; a window the user had
    // closed comes back at its design position, an open one stays put.
    void showInFront();

    // The window's kept drawing surface.
    platform::Canvas& canvas();

    // The LEDs the loaded image lights, for the view "As Seen", which shows
    // them as a viewer sees the spinning display, over the drawing.
    void showAsSeenOf(const LedSpotTable& spots);

private:
    void drawAsSeen();

    std::unique_ptr<Ui::PreviewWindowForm> ui;
    std::unique_ptr<display::CellLights> m_light;
};

}  // namespace whirlan::programmer
