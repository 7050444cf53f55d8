// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmer/window/previewwindow.h"

#include "display/asseen.h"
#include "display/light.h"
#include "platform/widgets/canvaswidget.h"
#include "programmer/core/preview.h"
#include "ui_previewwindow.h"

namespace whirlan::programmer {

namespace {
// Where the window opens on the screen; a .ui file only carries a top-level
// window's size.
constexpr QPoint kDesignPosition{481, 104};
// The view "As Seen" fills the drawing's disc: the outermost ring as far out
// as the drawing's outermost LEDs.
constexpr double kAsSeenScale = 0.52;
}  // namespace

PreviewWindow::PreviewWindow(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::PreviewWindowForm>())
{
    ui->setupUi(this);
    move(kDesignPosition);
    ui->surface->setFrameShape(QFrame::NoFrame);
    auto& surface = ui->surface->canvas();
    surface.setBackgroundColour(previewBackground(palette()));
    surface.clear();

    m_light = std::make_unique<display::CellLights>();
    m_light->fill({0, 0, 0});
    ui->asSeenPicture->hide();
    connect(ui->chkAsSeen, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            drawAsSeen();
        ui->asSeenPicture->setVisible(on);
    });
}

void PreviewWindow::showAsSeenOf(const LedSpotTable& spots)
{
    cellLightsOf(spots, *m_light);
    if (ui->chkAsSeen->isChecked())
        drawAsSeen();
}

void PreviewWindow::drawAsSeen()
{
    // Made the first time it is needed, as it weighs on the start.
    static const display::AsSeenView view(kAsSeenScale);
    ui->asSeenPicture->setPixmap(QPixmap::fromImage(view.image(*m_light, display::kDefaultViewingSigma)));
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
