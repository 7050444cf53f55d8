// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window.h"

#include "editor/appearancedialog.h"
#include "editor/export.h"
#include "editor/projectfile.h"
#include "platform/core/droppedfile.h"
#include "platform/core/picturefile.h"
#include "ui_window.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>

namespace whirlan::editor {

// "Open", "Save", "Export", "Arearance Setup", the colour offsets file, and
// files dropped on the window or named on the command line.

namespace {

const QString kProjectFilter = QStringLiteral("Whirlan Projects *.POV|*.pov");
const QString kImageFilter = QStringLiteral("Binary Memory Files *.BIN|*.bin");
const QString kCaptionPrefix = QStringLiteral("Whirlan ");
const QStringList kProjectSuffixes{QStringLiteral("pov")};

}  // namespace

void EditorWindow::wireFiles()
{
    connect(ui->mnuOpen, &QAction::triggered, this, &EditorWindow::openProject);
    connect(ui->mnuSave, &QAction::triggered, this, &EditorWindow::saveProject);
    connect(ui->mnuExport, &QAction::triggered, this, &EditorWindow::exportImage);
    // "Arearance Setup" (and its menu item's name) keep the established spelling.
    connect(ui->mnuApearance, &QAction::triggered, this, &EditorWindow::showAppearanceSetup);
    setAcceptDrops(true);
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData& data = *event->mimeData();
    if (platform::droppedFile(data, kProjectSuffixes) ||
        platform::droppedFile(data, platform::pictureFileSuffixes()))
        event->acceptProposedAction();
}

// A project opens as "Open" opens it, a photograph loads as "Load" loads it.
// Both run once the drop has returned, so the program the file came from is
// not held up while a failure box is open.
void EditorWindow::dropEvent(QDropEvent* event)
{
    const QMimeData& data = *event->mimeData();
    if (const auto project = platform::droppedFile(data, kProjectSuffixes)) {
        event->acceptProposedAction();
        QTimer::singleShot(0, this, [this, path = *project] { openProjectFile(path); });
    } else if (const auto photograph = platform::droppedFile(data, platform::pictureFileSuffixes())) {
        event->acceptProposedAction();
        QTimer::singleShot(0, this, [this, path = *photograph] { loadPictureFile(path); });
    }
}

// By the name alone, as a drop is taken; a file that is neither a project nor
// a picture gets the box "Load" shows for it.
void EditorWindow::openGivenFile(const QString& path)
{
    if (kProjectSuffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive))
        openProjectFile(path);
    else
        loadPictureFile(path);
}

void EditorWindow::openProject()
{
    const std::optional<QString> chosen = m_dialogs.askOpenFileName(m_commonDialog1, kProjectFilter);
    if (chosen)
        openProjectFile(*chosen);
}

void EditorWindow::openProjectFile(const QString& path)
{
    m_currentFileName = path;
    // A read that fails changes no cell, so it leaves no step.
    std::optional<platform::Failure> failure;
    m_history.record(ui->mnuOpen->text(),
                     [&] { failure = readProjectFile(m_currentFileName, m_picture.PointColor); });
    if (failure) {
        m_dialogs.showMessage(failure->text());
        return;
    }
    setWindowTitle(kCaptionPrefix + listedFileName(m_currentFileName));
    redrawAll();
}

void EditorWindow::saveProject()
{
    const std::optional<QString> chosen = m_dialogs.askSaveFileName(m_commonDialog1, kProjectFilter);
    if (!chosen)
        return;
    m_currentFileName = *chosen;
    if (const auto failure = writeProjectFile(m_currentFileName, m_picture.PointColor)) {
        m_dialogs.showMessage(failure->text());
        return;
    }
    setWindowTitle(kCaptionPrefix + listedFileName(m_currentFileName));
}

void EditorWindow::exportImage()
{
    const std::optional<QString> chosen = m_dialogs.askSaveFileName(m_commonDialog2, kImageFilter);
    if (!chosen)
        return;
    m_currentFileName = *chosen;
    const ExportFailures failures =
        writeExport(m_currentFileName, kDumpFileName, buildExport(m_picture.PointColor, m_offsets));
    // The dump is a by-product and stays silent; an image that did not reach
    // the file in full must never pass for exported.
    if (failures.image)
        m_dialogs.showMessage(failures.image->text());
}

void EditorWindow::showAppearanceSetup()
{
    // Modal to the whole application, but shown without a nested event loop:
    // the offsets change while it is open, so the menu command has nothing to
    // wait for. Closing it deletes it, so each showing loads afresh.
    auto* dialog = new AppearanceDialog(m_offsets, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

void EditorWindow::loadOffsetsAtStartUp()
{
    // A per-user file that cannot start from the shipped one is not made at
    // all, so the next start tries the shipped one again.
    auto failure = startOffsetsFile(m_environment.offsetsFile, m_environment.offsetsFileStartsFrom);
    if (!failure)
        failure = LoadOffsets(m_environment.offsetsFile, m_offsets);
    if (failure) {
        m_dialogs.showMessage(failure->text());
        m_offsetsAfterFailedStart = m_offsets;
    }
}

void EditorWindow::saveOffsetsAtExit()
{
    // Offsets that are only what a failed start left must not pass for the
    // calibration: the file stays as it was and every start reports it again,
    // until it can be read or the user sets offsets of their own.
    if (m_offsetsAfterFailedStart && *m_offsetsAfterFailedStart == m_offsets)
        return;
    if (const auto failure = SaveOffsets(m_environment.offsetsFile, m_offsets))
        m_dialogs.showMessage(failure->text());
}

}  // namespace whirlan::editor
