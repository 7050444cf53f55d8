// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/ringtextdialog.h"

#include "editor/core/model.h"
#include "editor/window/besidewindow.h"
#include "platform/core/colour.h"
#include "ui_ringtextdialog.h"

#include <QPixmap>
#include <QPointer>

#include <array>
#include <cmath>

namespace whirlan::editor {

namespace {

// The items of the feet box, in its order.
constexpr std::array<TextFeet, 2> kFeetItems{TextFeet::TowardCentre, TextFeet::TowardRim};

// The outline box holds the eight colours in palette order, black (dark
// LEDs) first: round white letters over a photograph it reads best.
QStringList colourNames()
{
    // A name's position is the number stored as outlineColour, so Yellow, at index 2, is kept as
    // 2; reordering the list would change what is drawn.
    return {RingTextDialog::tr("Black"),   RingTextDialog::tr("Red"),  RingTextDialog::tr("Yellow"),
            RingTextDialog::tr("Green"),   RingTextDialog::tr("Cyan"), RingTextDialog::tr("Blue"),
            RingTextDialog::tr("Magenta"), RingTextDialog::tr("White")};
}

QIcon colourSwatch(std::uint32_t bgr)
{
    QPixmap swatch(12, 12);
    swatch.fill(QColor::fromRgb(platform::rgbFromBgr(bgr)));
    return QIcon(swatch);
}

}  // namespace

// Fills the form before any change signal is connected, so setting up announces nothing. Ranges
// come before values, because a spin box clamps a value to the range it has at that moment.
RingTextDialog::RingTextDialog(const RingText& start, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::RingTextDialogForm>())
{
    ui->setupUi(this);
    ui->ringTextHeight->setRange(1, kRingCount);
    ui->ringTextOuterRing->setRange(0, kRingCount - 1);

    ui->ringTextEdit->setText(start.text);
    // With no family given, the font box keeps its own choice, and ringText returns that one.
    if (!start.fontFamily.isEmpty())
        ui->ringTextFont->setCurrentFont(QFont(start.fontFamily));
    ui->ringTextOuterRing->setValue(start.outerRing);
    // Called by hand, as the signal isn't connected yet; the height's maximum must fit the ring
    // before the height is set below.
    outerRingChanged(ui->ringTextOuterRing->value());
    ui->ringTextHeight->setValue(start.heightInRings);
    // The remainder is taken after rounding: 359.6 rounds to 360 and becomes 0.
    ui->ringTextAngle->setValue(static_cast<int>(std::lround(start.centreDegrees)) % 360);
    ui->ringTextFeet->setCurrentIndex(start.feet == TextFeet::TowardRim ? 1 : 0);
    const PaletteTable palette = makePalette();
    const QStringList names = colourNames();
    for (int colour = 0; colour < names.size(); ++colour)
        ui->ringTextOutlineColour->addItem(colourSwatch(palette[static_cast<std::size_t>(colour)]),
                                           names[colour]);
    ui->ringTextOutline->setChecked(start.outlineColour.has_value());
    ui->ringTextOutlineColour->setEnabled(start.outlineColour.has_value());
    // Without an outline the box rests on index 0, so ticking the outline starts from black. A
    // number past the last colour is cut to 7.
    ui->ringTextOutlineColour->setCurrentIndex(
        std::min<int>(start.outlineColour.value_or(0), names.size() - 1));
    showFit();

    connect(ui->ringTextButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->ringTextButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    const auto announce = [this] { emit ringTextChanged(ringText()); };
    connect(ui->ringTextEdit, &QLineEdit::textChanged, this, announce);
    connect(ui->ringTextFont, &QFontComboBox::currentFontChanged, this, announce);
    connect(ui->ringTextHeight, &QSpinBox::valueChanged, this, announce);
    // Connected ahead of announce, since slots run in the order of connection: the height is
    // already limited to the new ring when ringText is read.
    connect(ui->ringTextOuterRing, &QSpinBox::valueChanged, this, &RingTextDialog::outerRingChanged);
    connect(ui->ringTextOuterRing, &QSpinBox::valueChanged, this, announce);
    connect(ui->ringTextAngle, &QSpinBox::valueChanged, this, announce);
    connect(ui->ringTextFeet, &QComboBox::currentIndexChanged, this, announce);
    connect(ui->ringTextOutline, &QCheckBox::toggled, ui->ringTextOutlineColour, &QWidget::setEnabled);
    connect(ui->ringTextOutline, &QCheckBox::toggled, this, announce);
    connect(ui->ringTextOutlineColour, &QComboBox::currentIndexChanged, this, announce);
    connect(this, &RingTextDialog::ringTextChanged, this, &RingTextDialog::showFit);
}

// Defined here because the unique_ptr needs the complete form type to delete it, and the header
// only declares that type.
RingTextDialog::~RingTextDialog() = default;

RingText RingTextDialog::ringText() const
{
    RingText text;
    text.text = ui->ringTextEdit->text();
    text.fontFamily = ui->ringTextFont->currentFont().family();
    text.heightInRings = ui->ringTextHeight->value();
    text.outerRing = ui->ringTextOuterRing->value();
    text.centreDegrees = ui->ringTextAngle->value();
    // A combo box with nothing selected has index -1, which would become a huge array index; it is
    // raised to 0, TowardCentre.
    text.feet = kFeetItems[static_cast<std::size_t>(std::max(0, ui->ringTextFeet->currentIndex()))];
    // Unticked, the outline stays empty even though the colour box still remembers a choice.
    if (ui->ringTextOutline->isChecked())
        text.outlineColour =
            static_cast<std::uint8_t>(std::max(0, ui->ringTextOutlineColour->currentIndex()));
    return text;
}

// The band reaches from the outer ring inward, down to ring 0 at most.
void RingTextDialog::outerRingChanged(int outerRing)
{
    // Lowering the maximum also pulls down a height above it, and once connected the height box
    // announces that too. A larger ring chosen later does not bring the old height back.
    ui->ringTextHeight->setMaximum(ringTextHeight(kRingCount, outerRing));
}

// A text longer than its ring is written as far as it fits; the note says
// how far, while the whole text stays in the box for a larger ring.
void RingTextDialog::showFit()
{
    const RingTextFit fit = ringTextFit(ringText());
    // Set on every change, so the note also disappears as soon as the text fits again.
    ui->ringTextFitNote->setVisible(!fit.fitsWhole());
    if (!fit.fitsWhole())
        ui->ringTextFitNote->setText(tr("Only %1 of the %2 letters fit this ring; the rest is left out.")
                                         .arg(fit.fitting)
                                         .arg(fit.letters));
}

RingTextPrompt ringTextDialogPrompt(QWidget* parent, QWidget* keepInSight)
{
    // The returned function may be called after these widgets are gone; a QPointer then reads as
    // null, and the dialog opens without a parent and is not moved.
    const QPointer<QWidget> owner(parent);
    const QPointer<QWidget> shown(keepInSight);
    return [owner, shown](const RingText& start,
                          const std::function<void(const RingText&)>& preview) -> std::optional<RingText> {
        RingTextDialog dialog(start, owner);
        QObject::connect(&dialog, &RingTextDialog::ringTextChanged, &dialog, preview);
        if (owner && shown)
            placeBeside(dialog, *owner, *shown);
        // No signal has fired yet, so the first preview is sent by hand. It takes the dialog's
        // values rather than start, as the form's limits may have changed them.
        preview(dialog.ringText());
        // exec runs its own event loop, during which changes reach preview. Cancelling doesn't
        // withdraw the last preview here; the empty result tells the caller that nothing was
        // accepted.
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.ringText();
    };
}

}  // namespace whirlan::editor
