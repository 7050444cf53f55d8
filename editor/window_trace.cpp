#include "window.h"

#include "canvas.h"
#include "trace.h"
#include "ui_window.h"

namespace whirlan {

// "Load", "Hide", "Trace" and the threshold scroll bars.

namespace {

const QString kPictureFilter = QStringLiteral("Files *.JPG,*.BMP,*.GIF|*.jpg;*.bmp;*.gif");

}  // namespace

void Form1::wireTracing()
{
    connect(ui->Command1, &QPushButton::clicked, this, &Form1::LoadPicture);
    connect(ui->Command3, &QPushButton::clicked, this, &Form1::HidePicture);
    connect(ui->Command2, &QPushButton::clicked, this, &Form1::TracePicture);
    // The bars' range (10 to 250) keeps every value inside a byte.
    connect(ui->HScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { m_ThresholdR = static_cast<std::uint8_t>(value); });
    connect(ui->HScroll2, &QScrollBar::valueChanged, this,
            [this](int value) { m_ThresholdG = static_cast<std::uint8_t>(value); });
    connect(ui->HScroll3, &QScrollBar::valueChanged, this,
            [this](int value) { m_ThresholdB = static_cast<std::uint8_t>(value); });
}

void Form1::LoadPicture()
{
    const std::optional<QString> path =
        m_environment.dialogs->askOpenFileName(m_CommonDialog1, kPictureFilter);
    if (!path)
        return;
    // A file that is not a picture keeps the earlier one, which shows again.
    if (std::optional<QImage> picture = loadPicture(*path))
        m_background.BackgroundPicture = std::move(*picture);
    m_background.PictureShown = true;
    redrawAll();
}

void Form1::HidePicture()
{
    canvas().clearBackgroundPicture();
    m_background.PictureShown = false;
    redrawAll();
}

void Form1::TracePicture()
{
    // Only the backdrop and the placed picture kept by the last redraw remain.
    canvas().clear();
    TraceCells(canvas(), m_positions.PointPos, Thresholds{m_ThresholdR, m_ThresholdG, m_ThresholdB},
               m_picture.PointColor);
    redrawAll();
}

}  // namespace whirlan
