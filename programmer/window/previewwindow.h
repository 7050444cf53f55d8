// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class PreviewWindowForm;
}
namespace whirlan::platform {
class Canvas;
}

namespace whirlan::programmer {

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

private:
    std::unique_ptr<Ui::PreviewWindowForm> ui;
};

}  // namespace whirlan::programmer
