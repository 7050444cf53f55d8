// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window.h"

#include "ui_window.h"

namespace whirlan::editor {

// "Load", "Hide", "Trace" and the threshold scroll bars.

namespace {

const QString kPictureFilter = QStringLiteral("Files *.JPG,*.BMP,*.GIF|*.jpg;*.bmp;*.gif");

}  // namespace

void EditorWindow::wireTracing()
{
    connect(ui->Command1, &QPushButton::clicked, this, &EditorWindow::loadPictureClicked);
    // The session does the work and returns what has to be drawn again, which goes straight on to
    // redraw().
    connect(ui->Command3, &QPushButton::clicked, this, [this] { redraw(m_session->hidePhotograph()); });
    connect(ui->Command2, &QPushButton::clicked, this, [this] { redraw(m_session->trace()); });
    // The bars' range (10 to 250) keeps every value inside a byte.
    const auto wireThreshold = [this](QScrollBar* bar, std::uint8_t Thresholds::*channel) {
        // The connection outlives wireThreshold(), so the lambda holds the member pointer by
        // value; it decides which of R, G and B this bar sets.
        connect(bar, &QScrollBar::valueChanged, this, [this, channel](int value) {
            // Thresholds are set as a whole, so the current ones are fetched first and the two
            // other channels carry over unchanged.
            Thresholds thresholds = m_session->thresholds();
            thresholds.*channel = static_cast<std::uint8_t>(value);
            m_session->setThresholds(thresholds);
        });
    };
    wireThreshold(ui->HScroll1, &Thresholds::R);
    wireThreshold(ui->HScroll2, &Thresholds::G);
    wireThreshold(ui->HScroll3, &Thresholds::B);
}

void EditorWindow::loadPictureClicked()
{
    // A dialog left without a choice gives no path, and nothing is loaded.
    const std::optional<QString> path = m_dialogs.askOpenFileName(m_projectFolder, kPictureFilter);
    if (path)
        loadPictureFile(*path);
}

void EditorWindow::loadPictureFile(const QString& path)
{
    const Outcome outcome = m_session->loadPhotograph(path);
    // The outcome carries both the failure and the redraw, and both are passed on whether or not
    // the load succeeded.
    showFailure(outcome.failure);
    redraw(outcome.redraw);
}

}  // namespace whirlan::editor
