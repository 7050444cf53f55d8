// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/ringtextdialog.h"

#include "ui_ringtextdialog.h"

#include <QPointer>
#include <QScreen>

#include <array>
#include <cmath>

namespace whirlan::editor {

namespace {

// The items of the feet box, in its order.
constexpr std::array<TextFeet, 2> kFeetItems{TextFeet::TowardCentre, TextFeet::TowardRim};

}  // namespace

RingTextDialog::RingTextDialog(const RingText& start, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::RingTextDialogForm>())
{
    ui->setupUi(this);
    ui->ringTextHeight->setRange(1, kRingCount);
    ui->ringTextOuterRing->setRange(0, kRingCount - 1);

    ui->ringTextEdit->setText(start.text);
    if (!start.fontFamily.isEmpty())
        ui->ringTextFont->setCurrentFont(QFont(start.fontFamily));
    ui->ringTextOuterRing->setValue(start.outerRing);
    outerRingChanged(ui->ringTextOuterRing->value());
    ui->ringTextHeight->setValue(start.heightInRings);
    ui->ringTextAngle->setValue(static_cast<int>(std::lround(start.centreDegrees)) % 360);
    ui->ringTextFeet->setCurrentIndex(start.feet == TextFeet::TowardRim ? 1 : 0);

    connect(ui->ringTextButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->ringTextButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    const auto announce = [this] { emit ringTextChanged(ringText()); };
    connect(ui->ringTextEdit, &QLineEdit::textChanged, this, announce);
    connect(ui->ringTextFont, &QFontComboBox::currentFontChanged, this, announce);
    connect(ui->ringTextHeight, &QSpinBox::valueChanged, this, announce);
    connect(ui->ringTextOuterRing, &QSpinBox::valueChanged, this, &RingTextDialog::outerRingChanged);
    connect(ui->ringTextOuterRing, &QSpinBox::valueChanged, this, announce);
    connect(ui->ringTextAngle, &QSpinBox::valueChanged, this, announce);
    connect(ui->ringTextFeet, &QComboBox::currentIndexChanged, this, announce);
}

RingTextDialog::~RingTextDialog() = default;

RingText RingTextDialog::ringText() const
{
    RingText text;
    text.text = ui->ringTextEdit->text();
    text.fontFamily = ui->ringTextFont->currentFont().family();
    text.heightInRings = ui->ringTextHeight->value();
    text.outerRing = ui->ringTextOuterRing->value();
    text.centreDegrees = ui->ringTextAngle->value();
    text.feet = kFeetItems[static_cast<std::size_t>(std::max(0, ui->ringTextFeet->currentIndex()))];
    return text;
}

// The band reaches from the outer ring inward, down to ring 0 at most.
void RingTextDialog::outerRingChanged(int outerRing)
{
    ui->ringTextHeight->setMaximum(ringTextHeight(kRingCount, outerRing));
}

RingTextPrompt ringTextDialogPrompt(QWidget* parent)
{
    const QPointer<QWidget> owner(parent);
    return [owner](const RingText& start,
                   const std::function<void(const RingText&)>& preview) -> std::optional<RingText> {
        RingTextDialog dialog(start, owner);
        QObject::connect(&dialog, &RingTextDialog::ringTextChanged, &dialog, preview);
        if (owner) {
            // Beside the window when the screen has room, else where Qt puts it.
            dialog.adjustSize();
            const QRect frame = owner->frameGeometry();
            const QRect room = owner->screen() ? owner->screen()->availableGeometry() : QRect();
            const QPoint beside(frame.right() + 8, frame.top());
            if (room.contains(QRect(beside, dialog.frameSize())))
                dialog.move(beside);
        }
        preview(dialog.ringText());
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.ringText();
    };
}

}  // namespace whirlan::editor
