/*
 * Holds a drawing surface whose canvas is handed out for painting, and sets its background to the
 * palette's window colour.
 */
#include "previewwindow.h"

#include "canvaswidget.h"
#include "ui_previewwindow.h"

namespace programmer {

PreviewWindow::PreviewWindow(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Form2>())
{
    ui->setupUi(this);
    m_designPosition = pos();
    ui->Form2Surface->setFrameShape(QFrame::NoFrame);
    auto& surface = ui->Form2Surface->canvas();
    surface.setBackgroundColour(platform::bgrFromRgb(palette().color(QPalette::Window).rgb()));
    surface.clear();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::showInFront()
{
    // Only a hidden window goes back to its starting position; one already open stays where the
    // user moved it.
    if (!isVisible())
        move(m_designPosition);
    show();
    raise();
    activateWindow();
}

platform::Canvas& PreviewWindow::canvas() { return ui->Form2Surface->canvas(); }

}  // namespace programmer
