// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmer/window/previewwindow.h"

#include "platform/widgets/canvaswidget.h"
#include "programmer/core/preview.h"
#include "ui_previewwindow.h"

namespace whirlan::programmer {

namespace {
// Where the window opens on the screen; a .ui file only carries a top-level
// window's size.
constexpr QPoint kDesignPosition{481, 104};
}  // namespace

PreviewWindow::PreviewWindow(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::PreviewWindowForm>())
{
    ui->setupUi(this);
    move(kDesignPosition);
    ui->surface->setFrameShape(QFrame::NoFrame);
    auto& surface = ui->surface->canvas();
    surface.setBackgroundColour(previewBackground(palette()));
    surface.clear();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::showInFront()
{
    if (!isVisible())
        move(kDesignPosition);
    show();
    raise();
    activateWindow();
}

platform::Canvas& PreviewWindow::canvas()
{
    return ui->surface->canvas();
}

}  // namespace whirlan::programmer
