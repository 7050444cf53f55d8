// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/ringtext.h"

#include <QDialog>

#include <memory>

namespace Ui {
class RingTextDialogForm;
}

namespace whirlan::editor {

// "Text along a Ring": the text, its font, its height and outer ring, the
// angle it is centred on and which way its feet point. Every change is
// announced, so the canvas behind can show where the text will land.
class RingTextDialog : public QDialog {
    Q_OBJECT
public:
    explicit RingTextDialog(const RingText& start, QWidget* parent = nullptr);
    ~RingTextDialog() override;

    RingText ringText() const;

signals:
    void ringTextChanged(const whirlan::editor::RingText& text);

private:
    void outerRingChanged(int outerRing);
    void showFit();

    std::unique_ptr<Ui::RingTextDialogForm> ui;
};

// The prompt of the editor window: the dialog, modal over `parent` and
// placed beside `keepInSight` (the canvas, whose preview of the text it
// leaves uncovered where the screen has room).
RingTextPrompt ringTextDialogPrompt(QWidget* parent, QWidget* keepInSight);

}  // namespace whirlan::editor
