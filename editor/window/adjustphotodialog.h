// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/photoadjustment.h"

#include <QDialog>

#include <memory>

class QTimer;

namespace Ui {
class AdjustPhotoDialogForm;
}

namespace whirlan::editor {

// "Adjust Photograph": brightness, contrast and saturation of the photograph
// before it is traced, and the dither's strength. A change is announced once
// the events waiting behind it are handled, with the values as they are
// then: a drag that outruns the trace shows its latest place, never a queue
// of the places it passed.
class AdjustPhotoDialog : public QDialog {
    Q_OBJECT
public:
    // The strength slider is there only for a dithered trace.
    AdjustPhotoDialog(const PhotoAdjustment& start, bool dithered, QWidget* parent = nullptr);
    ~AdjustPhotoDialog() override;

    PhotoAdjustment adjustment() const;

signals:
    void adjustmentChanged(const whirlan::editor::PhotoAdjustment& adjustment);

private:
    void valueChanged();
    void restoreDefaults();

    std::unique_ptr<Ui::AdjustPhotoDialogForm> ui;
    QTimer* m_announce = nullptr;
};

// The prompt of the editor window: the dialog, modal over `parent`, where it
// leaves `keepInSight` (the canvas) uncovered.
AdjustmentPrompt adjustPhotoDialogPrompt(QWidget* parent, QWidget* keepInSight);

}  // namespace whirlan::editor
