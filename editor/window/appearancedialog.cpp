// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/appearancedialog.h"

#include "editor/core/geometry.h"
#include "platform/core/canvas.h"
#include "platform/core/colour.h"
#include "platform/core/rounding.h"
#include "ui_appearancedialog.h"

#include <QSignalBlocker>

#include <cmath>

namespace whirlan::editor {

namespace {

constexpr double kDialHubRadius = 10;
constexpr std::uint32_t kDialForeground = 0x000000;  // window text
constexpr std::uint32_t kDialPointer = 0x0080FF;     // orange: red 255, green 128, blue 0
constexpr int kPointerWidth = 2;

}  // namespace

AppearanceDialog::AppearanceDialog(const ColourOffsets& offsets, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::AppearanceDialogForm>()), m_offsets(offsets)
{
    ui->setupUi(this);
    setFixedSize(size());
    const QRect inner = ui->Picture1->contentsRect();
    dial().resize(inner.width(), inner.height());
    dial().setBackgroundColour(platform::bgrFromRgb(palette().color(QPalette::Window).rgb()));

    // Named for assistive technology by the labels beside them.
    ui->HScroll1->setAccessibleName(tr("General offset"));
    ui->HScroll3->setAccessibleName(tr("Green offset"));
    ui->HScroll4->setAccessibleName(tr("Blue offset"));
    ui->Picture1->setAccessibleName(tr("The offsets on the display"));

    connect(ui->HScroll1, &QScrollBar::valueChanged, this, &AppearanceDialog::generalChanged);
    connect(ui->HScroll3, &QScrollBar::valueChanged, this, &AppearanceDialog::greenChanged);
    connect(ui->HScroll4, &QScrollBar::valueChanged, this, &AppearanceDialog::blueChanged);
    connect(ui->cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->cmdReset, &QPushButton::clicked, this, &AppearanceDialog::resetClicked);
    connect(ui->Picture1, &platform::CanvasWidget::deviceScaleChanged, this, &AppearanceDialog::redrawDial);

    loadValues();
    addToolTips();
}

AppearanceDialog::~AppearanceDialog() = default;

platform::Canvas& AppearanceDialog::dial()
{
    return ui->Picture1->canvas();
}

void AppearanceDialog::loadValues()
{
    redrawDial();
    // The scroll bars are set without their change handlers: for values in
    // range those would only write the same value back, and an offset from a
    // foreign file outside the bar's range must not be clamped just because
    // the dialog was opened. Its label shows the real value, the bar sits at
    // its nearest end, and the offset changes only when the user moves the bar.
    const auto load = [](QLabel* label, QScrollBar* bar, std::int16_t value) {
        label->setText(QString::number(value));
        const QSignalBlocker blocker(bar);
        bar->setValue(value);
    };
    load(ui->lblGenOffset, ui->HScroll1, m_offsets.GeneralOffset);
    load(ui->lblGreenOffset, ui->HScroll3, m_offsets.GreenOffset);
    load(ui->lblBlueOffset, ui->HScroll4, m_offsets.BlueOffset);
}

void AppearanceDialog::addToolTips()
{
    const QString general =
        tr("Turns the whole picture on the display, in sectors; positive turns clockwise");
    const QString green = tr("Turns the green LEDs against the red ones, in sectors");
    const QString blue = tr("Turns the blue LEDs against the red ones, in sectors");
    for (QWidget* control : {static_cast<QWidget*>(ui->Label1), static_cast<QWidget*>(ui->HScroll1),
                             static_cast<QWidget*>(ui->lblGenOffset)})
        control->setToolTip(general);
    for (QWidget* control : {static_cast<QWidget*>(ui->Label4), static_cast<QWidget*>(ui->HScroll3),
                             static_cast<QWidget*>(ui->lblGreenOffset)})
        control->setToolTip(green);
    for (QWidget* control : {static_cast<QWidget*>(ui->Label5), static_cast<QWidget*>(ui->HScroll4),
                             static_cast<QWidget*>(ui->lblBlueOffset)})
        control->setToolTip(blue);
    ui->Label3->setToolTip(tr("The red LEDs are where the others are turned from"));
    ui->Picture1->setToolTip(tr("The general offset as an angle: 0 points right"));
    ui->lblExplanation->setToolTip(tr("The offsets are kept in offset.dat when the editor ends"));
    ui->cmdReset->setToolTip(tr("Set all three offsets to 0"));
    ui->cmdClose->setToolTip(tr("Close the dialog and keep the offsets as they are"));
}

void AppearanceDialog::generalChanged(int value)
{
    ui->lblGenOffset->setText(QString::number(value));
    m_offsets.GeneralOffset = static_cast<std::int16_t>(value);
    redrawDial();
    emit offsetsChanged(m_offsets);
}

void AppearanceDialog::greenChanged(int value)
{
    ui->lblGreenOffset->setText(QString::number(value));
    m_offsets.GreenOffset = static_cast<std::int16_t>(value);
    emit offsetsChanged(m_offsets);
}

void AppearanceDialog::blueChanged(int value)
{
    ui->lblBlueOffset->setText(QString::number(value));
    m_offsets.BlueOffset = static_cast<std::int16_t>(value);
    emit offsetsChanged(m_offsets);
}

// Through the bars, so labels, dial and offsets follow as after a move (a
// bar sits at 0 only while its offset is 0).
void AppearanceDialog::resetClicked()
{
    ui->HScroll1->setValue(0);
    ui->HScroll3->setValue(0);
    ui->HScroll4->setValue(0);
}

void AppearanceDialog::redrawDial()
{
    platform::Canvas& box = dial();
    const int c = platform::roundToInt32(box.width()) / 2;
    box.clear();
    box.setPenWidth(1);
    box.circle(QPointF(c, c), kDialHubRadius, kDialForeground);
    box.circle(QPointF(c, c), c, kDialForeground);
    const double theta = m_offsets.GeneralOffset * kSectorStep;
    const std::int16_t x1 = platform::roundToInt16(kDialHubRadius * std::cos(theta));
    const std::int16_t y1 = platform::roundToInt16(kDialHubRadius * std::sin(theta));
    const std::int16_t x2 = platform::roundToInt16(c * std::cos(theta));
    const std::int16_t y2 = platform::roundToInt16(c * std::sin(theta));
    box.setPenWidth(kPointerWidth);
    box.line(QPointF(c + x1, c + y1), QPointF(c + x2, c + y2), kDialPointer);
    box.setPenWidth(1);
}

}  // namespace whirlan::editor
