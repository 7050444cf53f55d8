// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/window.h"

#include "editor/core/liveadjustment.h"
#include "editor/window/adjustphotodialog.h"
#include "platform/core/picturefile.h"
#include "ui_window.h"

#include <QAction>
#include <QActionGroup>
#include <QSignalBlocker>

#include <array>
#include <utility>

namespace whirlan::editor {

// "Load", "Hide", "Trace", the threshold scroll bars and, beyond the design,
// the "Photo" menu.

void EditorWindow::wireTracing()
{
    connect(ui->Command1, &QPushButton::clicked, this, &EditorWindow::loadPictureClicked);
    connect(ui->Command3, &QPushButton::clicked, this, [this] {
        redraw(m_session->hidePhotograph());
        showState();
    });
    connect(ui->Command2, &QPushButton::clicked, this, [this] { redraw(m_session->trace()); });
    // The bars' range (10 to 250) keeps every value inside a byte.
    const auto wireThreshold = [this](QScrollBar* bar, std::uint8_t Thresholds::*channel) {
        connect(bar, &QScrollBar::valueChanged, this, [this, channel](int value) {
            Thresholds thresholds = m_session->thresholds();
            thresholds.*channel = static_cast<std::uint8_t>(value);
            m_session->setThresholds(thresholds);
        });
    };
    wireThreshold(ui->HScroll1, &Thresholds::R);
    wireThreshold(ui->HScroll2, &Thresholds::G);
    wireThreshold(ui->HScroll3, &Thresholds::B);
    wirePhotoMenu();
}

// "Dither" and "Nearest Colour" are settings of the session, as the
// thresholds are: "Trace" uses them; at most one of them is on, neither
// means the thresholds. "Cover the Disc" moves the "Size" bars, so the
// placement stays the user's to change; it and "Adjust..." are there once a
// photograph was loaded.
void EditorWindow::wirePhotoMenu()
{
    auto* modes = new QActionGroup(this);
    modes->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    QAction* dither = ui->mnuPhoto->addAction(tr("Dither"));
    dither->setObjectName(QStringLiteral("mnuDither"));
    dither->setCheckable(true);
    dither->setShortcut(QKeySequence(Qt::Key_D));
    QAction* nearest = ui->mnuPhoto->addAction(tr("Nearest Colour"));
    nearest->setObjectName(QStringLiteral("mnuNearestColour"));
    nearest->setCheckable(true);
    nearest->setShortcut(QKeySequence(Qt::Key_N));
    modes->addAction(dither);
    modes->addAction(nearest);
    connect(modes, &QActionGroup::triggered, this, [this, dither, nearest] {
        m_session->setTraceMode(dither->isChecked()    ? TraceMode::Dither
                                : nearest->isChecked() ? TraceMode::Nearest
                                                       : TraceMode::Thresholds);
        showState();
    });
    ui->mnuPhoto->addSeparator();
    QAction* cover = ui->mnuPhoto->addAction(tr("Cover the Disc"));
    cover->setObjectName(QStringLiteral("mnuCoverDisc"));
    cover->setShortcut(QKeySequence(Qt::Key_C));
    connect(cover, &QAction::triggered, this, &EditorWindow::coverTheDiscClicked);
    QAction* adjust = ui->mnuPhoto->addAction(tr("Adjust..."));
    adjust->setObjectName(QStringLiteral("mnuAdjustPhoto"));
    adjust->setShortcut(QKeySequence(Qt::Key_A));
    connect(adjust, &QAction::triggered, this, &EditorWindow::adjustPhotoClicked);
    if (!m_environment.askAdjustment)
        m_environment.askAdjustment = adjustPhotoDialogPrompt(this, ui->canvas);
    showPhotoCommands();
}

void EditorWindow::showPhotoCommands()
{
    const bool loaded = m_session->coverPlacement().has_value();
    findChild<QAction*>(QStringLiteral("mnuCoverDisc"))->setEnabled(loaded);
    findChild<QAction*>(QStringLiteral("mnuAdjustPhoto"))->setEnabled(loaded);
}

// While the dialog is open, each adjustment is traced into the canvas as OK
// would leave it.
void EditorWindow::adjustPhotoClicked()
{
    LiveAdjustment live(*m_session);
    const std::optional<PhotoAdjustment> adjustment =
        m_environment.askAdjustment(m_session->adjustment(), m_session->traceMode() == TraceMode::Dither,
                                    [this, &live](const PhotoAdjustment& a) { redraw(live.show(a)); });
    redraw(adjustment ? live.keep(*adjustment) : live.restore());
}

void EditorWindow::coverTheDiscClicked()
{
    const std::optional<QRect> placement = m_session->coverPlacement();
    if (!placement)
        return;
    // One redraw for the four bars.
    const std::array<std::pair<QScrollBar*, int>, 4> bars{{{ui->HScroll4, placement->x()},
                                                           {ui->HScroll5, placement->y()},
                                                           {ui->HScroll6, placement->width()},
                                                           {ui->HScroll7, placement->height()}}};
    for (const auto& [bar, value] : bars) {
        const QSignalBlocker quiet(bar);
        bar->setValue(value);
    }
    placementChanged();
}

void EditorWindow::loadPictureClicked()
{
    // The design's entry first, then every picture Qt's readers take, which
    // the dialog starts on so that a PNG shows at once. It opens in the
    // folder it was last in and proposes no project.
    const QString everyPicture = tr("All pictures") + QStringLiteral("|*.") +
                                 platform::pictureFileSuffixes().join(QStringLiteral(";*."));
    const QString designPictures = tr("Files *.JPG,*.BMP,*.GIF") + QStringLiteral("|*.jpg;*.bmp;*.gif");
    m_projectFolder.lastPath = EditorSession::dialogFolder(m_projectFolder.lastPath);
    const std::optional<QString> path = m_dialogs.askOpenFile(
        m_projectFolder, {designPictures, {everyPicture}, tr("Load Picture"), everyPicture});
    if (path)
        loadPictureFile(*path);
}

void EditorWindow::loadPictureFile(const QString& path)
{
    const Outcome outcome = m_session->loadPhotograph(path);
    showPhotoCommands();
    showFailure(outcome.failure);
    redraw(outcome.redraw);
    showState();
}

}  // namespace whirlan::editor
