// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window.h"

#include "editor/trace.h"
#include "platform/core/canvas.h"
#include "platform/core/picturefile.h"
#include "ui_window.h"

namespace whirlan::editor {

// "Load", "Hide", "Trace" and the threshold scroll bars.

namespace {

const QString kPictureFilter = QStringLiteral("Files *.JPG,*.BMP,*.GIF|*.jpg;*.bmp;*.gif");

}  // namespace

void EditorWindow::wireTracing()
{
    connect(ui->Command1, &QPushButton::clicked, this, &EditorWindow::loadPictureClicked);
    connect(ui->Command3, &QPushButton::clicked, this, &EditorWindow::hidePictureClicked);
    connect(ui->Command2, &QPushButton::clicked, this, &EditorWindow::traceClicked);
    // The bars' range (10 to 250) keeps every value inside a byte.
    connect(ui->HScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { m_thresholdR = static_cast<std::uint8_t>(value); });
    connect(ui->HScroll2, &QScrollBar::valueChanged, this,
            [this](int value) { m_thresholdG = static_cast<std::uint8_t>(value); });
    connect(ui->HScroll3, &QScrollBar::valueChanged, this,
            [this](int value) { m_thresholdB = static_cast<std::uint8_t>(value); });
}

void EditorWindow::loadPictureClicked()
{
    const std::optional<QString> path = m_dialogs.askOpenFileName(m_commonDialog1, kPictureFilter);
    if (path)
        loadPictureFile(*path);
}

void EditorWindow::loadPictureFile(const QString& path)
{
    // A file that is not a picture says why and leaves the background as it
    // was: shown, hidden or never loaded.
    QImage picture;
    if (const auto failure = platform::loadPicture(path, picture)) {
        m_dialogs.showMessage(failure->text());
        return;
    }
    m_background.BackgroundPicture = std::move(picture);
    m_background.PictureShown = true;
    redrawAll();
}

void EditorWindow::hidePictureClicked()
{
    canvas().clearBackgroundPicture();
    m_background.PictureShown = false;
    redrawAll();
}

void EditorWindow::traceClicked()
{
    m_history.record(ui->Command2->text(), [this] {
        traceCanvas(canvas(), m_positions.PointPos, Thresholds{m_thresholdR, m_thresholdG, m_thresholdB},
                    m_picture.PointColor);
    });
    redrawAll();
}

}  // namespace whirlan::editor
