// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/adjustphotodialog.h"

#include "editor/window/besidewindow.h"
#include "ui_adjustphotodialog.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace whirlan::editor {

AdjustPhotoDialog::AdjustPhotoDialog(const PhotoAdjustment& start, bool dithered, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::AdjustPhotoDialogForm>()), m_announce(new QTimer(this))
{
    ui->setupUi(this);
    ui->adjustBrightness->setValue(start.brightness);
    ui->adjustContrast->setValue(start.contrast);
    ui->adjustSaturation->setValue(start.saturation);
    ui->adjustStrength->setValue(start.ditherStrength);
    ui->adjustStrength->setEnabled(dithered);
    ui->adjustStrengthLabel->setEnabled(dithered);
    ui->adjustStrength->setToolTip(
        dithered ? tr("How far the dither mixes the colours: at 0 % each dot takes the nearest colour")
                 : tr("Only a dithered trace has a strength: turn on Photo > Dither first"));

    // A zero-time timer fires once the events queued before it are handled,
    // however many changes came meanwhile.
    m_announce->setSingleShot(true);
    m_announce->setInterval(0);
    connect(m_announce, &QTimer::timeout, this, [this] { emit adjustmentChanged(adjustment()); });
    for (QSlider* slider :
         {ui->adjustBrightness, ui->adjustContrast, ui->adjustSaturation, ui->adjustStrength})
        connect(slider, &QSlider::valueChanged, this, &AdjustPhotoDialog::valueChanged);
    valueChanged();
    m_announce->stop();

    connect(ui->adjustButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->adjustButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->adjustButtons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            &AdjustPhotoDialog::restoreDefaults);
}

AdjustPhotoDialog::~AdjustPhotoDialog() = default;

PhotoAdjustment AdjustPhotoDialog::adjustment() const
{
    PhotoAdjustment adjustment;
    adjustment.brightness = ui->adjustBrightness->value();
    adjustment.contrast = ui->adjustContrast->value();
    adjustment.saturation = ui->adjustSaturation->value();
    adjustment.ditherStrength = ui->adjustStrength->value();
    return adjustment;
}

void AdjustPhotoDialog::valueChanged()
{
    const PhotoAdjustment now = adjustment();
    ui->adjustBrightnessValue->setText(QString::number(now.brightness));
    ui->adjustContrastValue->setText(QString::number(now.contrast));
    ui->adjustSaturationValue->setText(QString::number(now.saturation));
    ui->adjustStrengthValue->setText(tr("%1 %").arg(now.ditherStrength));
    if (!m_announce->isActive())
        m_announce->start();
}

void AdjustPhotoDialog::restoreDefaults()
{
    const PhotoAdjustment defaults;
    ui->adjustBrightness->setValue(defaults.brightness);
    ui->adjustContrast->setValue(defaults.contrast);
    ui->adjustSaturation->setValue(defaults.saturation);
    ui->adjustStrength->setValue(defaults.ditherStrength);
}

AdjustmentPrompt adjustPhotoDialogPrompt(QWidget* parent, QWidget* keepInSight)
{
    const QPointer<QWidget> owner(parent);
    const QPointer<QWidget> shown(keepInSight);
    return [owner, shown](
               const PhotoAdjustment& start, bool dithered,
               const std::function<void(const PhotoAdjustment&)>& preview) -> std::optional<PhotoAdjustment> {
        AdjustPhotoDialog dialog(start, dithered, owner);
        QObject::connect(&dialog, &AdjustPhotoDialog::adjustmentChanged, &dialog, preview);
        if (owner && shown)
            placeBeside(dialog, *owner, *shown);
        preview(dialog.adjustment());
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.adjustment();
    };
}

}  // namespace whirlan::editor
