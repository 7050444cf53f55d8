// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/offsets.h"

#include <QDialog>

#include <memory>

namespace Ui {
class AppearanceDialogForm;
}

namespace whirlan::platform {
class Canvas;
}

namespace whirlan::editor {

// "Appearance Setup": three scroll bars that change the colour offsets at
// once (there is no OK or Cancel; closing keeps every change), and a dial
// that shows GeneralOffset as an angle. Beyond the design, a line saying what
// the offsets do, tooltips, and Reset, which sets all three to 0 at once.
class AppearanceDialog : public QDialog {
    Q_OBJECT
public:
    // Starts from these offsets and hands each change back through
    // offsetsChanged; the dialog writes nothing itself.
    explicit AppearanceDialog(const ColourOffsets& offsets, QWidget* parent = nullptr);
    ~AppearanceDialog() override;

    // Clears the dial and draws it again from GeneralOffset.
    void redrawDial();
    platform::Canvas& dial();
    // The offsets as the dialog shows them now.
    const ColourOffsets& offsets() const { return m_offsets; }

signals:
    // An offset changed (the bars, or Reset): all three as they are now.
    void offsetsChanged(const whirlan::editor::ColourOffsets& offsets);

private:
    void loadValues();
    void generalChanged(int value);
    void greenChanged(int value);
    void blueChanged(int value);
    void resetClicked();
    void addToolTips();

    std::unique_ptr<Ui::AppearanceDialogForm> ui;
    ColourOffsets m_offsets;
};

}  // namespace whirlan::editor
