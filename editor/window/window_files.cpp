// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/window.h"

#include "editor/core/sentimages.h"
#include "editor/window/appearancedialog.h"
#include "platform/core/droppedfile.h"
#include "platform/core/picturefile.h"
#include "platform/core/recentfiles.h"
#include "platform/core/sentimagesfolder.h"
#include "ui_window.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include <cerrno>

namespace whirlan::editor {

// "Open", "Save", "Export", "Arearance Setup", the colour offsets file, and
// files dropped on the window or named on the command line.

namespace {

const QString kCaptionPrefix = QStringLiteral("Whirlan ");
// Qt's mark for unsaved changes: shown while the picture is not the one last
// opened or saved.
const QString kUnsavedMark = QStringLiteral("[*]");
// The loader, beside the editor or on the PATH.
const QString kLoaderProgram = QStringLiteral("whirlan-programmer");

// The dialogs' filters: the description in the user's language, the patterns as they are.
QString projectFilter()
{
    return EditorWindow::tr("Whirlan Projects *.POV") + QStringLiteral("|*.pov");
}

QString imageFilter()
{
    return EditorWindow::tr("Binary Memory Files *.BIN") + QStringLiteral("|*.bin");
}

QString openQuestion()
{
    return EditorWindow::tr("The picture has changes that were not saved.\nDo you want to save them before "
                            "you open another project?");
}

}  // namespace

void EditorWindow::wireFiles()
{
    connect(ui->mnuOpen, &QAction::triggered, this, &EditorWindow::openProject);
    connect(ui->mnuSave, &QAction::triggered, this, [this] { saveProject(); });
    auto* saveAs = new QAction(tr("Save &As…"), this);
    saveAs->setObjectName(QStringLiteral("mnuSaveAs"));
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ui->mnuFile->insertAction(ui->mnuExport, saveAs);
    connect(saveAs, &QAction::triggered, this, [this] { saveProjectAs(); });
    connect(ui->mnuExport, &QAction::triggered, this, &EditorWindow::exportImage);
    auto* send = new QAction(tr("Send to &Display"), this);
    send->setObjectName(QStringLiteral("mnuSendToDisplay"));
    send->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    send->setToolTip(tr("Open the picture in the loader, whirlan-programmer, to write it into the display"));
    ui->mnuFile->insertAction(ui->mnuExport, send);
    ui->mnuFile->insertAction(send, ui->mnuExport);
    connect(send, &QAction::triggered, this, &EditorWindow::sendToDisplay);
    m_recentMenu = ui->mnuFile->addMenu(tr("Open &Recent"));
    m_recentMenu->setObjectName(QStringLiteral("mnuRecent"));
    connect(m_recentMenu, &QMenu::aboutToShow, this, &EditorWindow::showRecentProjects);
    showRecentProjects();
    // Quit asks what closing the window asks.
    ui->mnuFile->addSeparator();
    QAction* quit = ui->mnuFile->addAction(tr("&Quit"));
    quit->setObjectName(QStringLiteral("mnuQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    // "Arearance Setup" (and its menu item's name) keep the established spelling.
    connect(ui->mnuApearance, &QAction::triggered, this, &EditorWindow::showAppearanceSetup);
    setAcceptDrops(true);
    setWindowTitle(windowTitle() + kUnsavedMark);
    connect(&m_session->history(), &PictureHistory::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
}

// A project or a photograph, taken as a copy.
bool EditorWindow::acceptsDrop(QDropEvent& event) const
{
    const QMimeData& data = *event.mimeData();
    return (platform::droppedFile(data, EditorSession::projectSuffixes()) ||
            platform::droppedFile(data, platform::pictureFileSuffixes())) &&
           platform::acceptAsCopy(event);
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event)
{
    acceptsDrop(*event);
}

void EditorWindow::dragMoveEvent(QDragMoveEvent* event)
{
    acceptsDrop(*event);
}

// A project opens as "Open" opens it, a photograph loads as "Load" loads it.
// Both run once the drop has returned, so the program the file came from is
// not held up while a failure box is open.
void EditorWindow::dropEvent(QDropEvent* event)
{
    if (!acceptsDrop(*event))
        return;
    const QMimeData& data = *event->mimeData();
    if (const auto project = platform::droppedFile(data, EditorSession::projectSuffixes()))
        QTimer::singleShot(0, this, [this, path = *project] { openProjectFile(path); });
    else if (const auto photograph = platform::droppedFile(data, platform::pictureFileSuffixes()))
        QTimer::singleShot(0, this, [this, path = *photograph] { loadPictureFile(path); });
}

// By the name alone, as a drop is taken; a file that is neither a project nor
// a picture gets the box "Load" shows for it.
void EditorWindow::openGivenFile(const QString& path)
{
    if (EditorSession::projectSuffixes().contains(QFileInfo(path).suffix(), Qt::CaseInsensitive))
        openProjectFile(path);
    else
        loadPictureFile(path);
}

void EditorWindow::openProject()
{
    if (!mayReplacePicture(openQuestion()))
        return;
    // The window's project, or the folder alone after a photograph.
    const QString& project = m_session->projectFile();
    m_projectFolder.lastPath =
        project.isEmpty() ? EditorSession::dialogFolder(m_projectFolder.lastPath) : project;
    const std::optional<QString> chosen = m_dialogs.askOpenFileName(m_projectFolder, projectFilter());
    if (chosen)
        openChosenProject(*chosen);
}

void EditorWindow::openProjectFile(const QString& path)
{
    if (mayReplacePicture(openQuestion()))
        openChosenProject(path);
}

bool EditorWindow::mayReplacePicture(const QString& question)
{
    if (m_session->isSaved())
        return true;
    switch (m_dialogs.askSaveChanges(question)) {
    case platform::UnsavedChoice::Save:
        return saveProject();
    case platform::UnsavedChoice::Discard:
        return true;
    case platform::UnsavedChoice::Cancel:
        break;
    }
    return false;
}

void EditorWindow::openChosenProject(const QString& path, Listed listed)
{
    const Outcome outcome = m_session->open(path);
    if (outcome.failure && listed == Listed::Recent && outcome.failure->number == ENOENT) {
        // A project moved or deleted since: named, and offered for removal.
        const QString question =
            outcome.failure->text() + QLatin1Char('\n') + tr("Remove it from Open Recent?");
        if (m_dialogs.askAboutFile(question, QDir::toNativeSeparators(path))) {
            m_session->forgetRecentProject(path);
            showRecentProjects();
        }
        return;
    }
    if (outcome.failure) {
        showFailure(outcome.failure);
        return;
    }
    showCaption();
    rememberProject(path);
    redraw(outcome.redraw);
}

void EditorWindow::rememberProject(const QString& path)
{
    m_session->rememberProject(path);
    showRecentProjects();
}

// The last projects, newest first, each opened as "Open" opens it.
void EditorWindow::showRecentProjects()
{
    m_recentMenu->clear();
    const QStringList projects = m_session->recentProjects();
    const QVector<platform::RecentMenuEntry> entries =
        platform::recentMenuEntries(projects, m_recentMenu->fontMetrics());
    for (int i = 0; i < projects.size(); ++i) {
        const QString& path = projects[i];
        const platform::RecentMenuEntry& listed = entries[i];
        QAction* item = m_recentMenu->addAction(listed.text);
        item->setToolTip(listed.toolTip);
        connect(item, &QAction::triggered, this, [this, path] {
            if (mayReplacePicture(openQuestion()))
                openChosenProject(path, Listed::Recent);
        });
    }
    m_recentMenu->setEnabled(!projects.isEmpty());
    m_recentMenu->setToolTipsVisible(true);
}

// The file a save writes: the typed name with the command's suffix when it
// has none; a file already there that is not the window's own is replaced
// only when the user says so, and otherwise the dialog comes again.
std::optional<QString> EditorWindow::askSavePath(platform::FileDialogState& folder, const QString& filter,
                                                 EditorSession::SavedFile kind)
{
    for (;;) {
        const std::optional<QString> chosen = m_dialogs.askSaveFileName(folder, filter);
        if (!chosen)
            return std::nullopt;
        const QString path = EditorSession::savePathFor(*chosen, kind);
        folder.lastPath = path;
        if (!m_session->replacesAnotherFile(path, kind) ||
            m_dialogs.askReplace(EditorSession::replaceQuestion(path)))
            return path;
    }
}

bool EditorWindow::saveProject()
{
    const QString& project = m_session->projectFile();
    return project.isEmpty() ? saveProjectAs() : writeProject(project);
}

// The dialog never proposes the photograph or an image: a Yes at "already
// exists" would overwrite it with the project.
bool EditorWindow::saveProjectAs()
{
    m_projectFolder.lastPath = m_session->proposedProjectPath(m_projectFolder.lastPath);
    const std::optional<QString> path =
        askSavePath(m_projectFolder, projectFilter(), EditorSession::SavedFile::Project);
    return path && writeProject(*path);
}

bool EditorWindow::writeProject(const QString& path)
{
    const Outcome outcome = m_session->save(path);
    if (outcome.failure) {
        showFailure(outcome.failure);
        return false;
    }
    showCaption();
    rememberProject(path);
    // The name alone, as the caption shows it: a whole path rarely fits the
    // bar beside the state.
    showStatusMessage(tr("Saved %1").arg(QFileInfo(path).fileName()));
    return true;
}

void EditorWindow::exportImage()
{
    const std::optional<QString> path =
        askSavePath(m_exportFolder, imageFilter(), EditorSession::SavedFile::Image);
    if (!path)
        return;
    const Outcome outcome = m_session->exportImage(*path);
    showFailure(outcome.failure);
    if (!outcome.failure)
        showStatusMessage(tr("Exported %1").arg(QFileInfo(*path).fileName()));
}

// The image as Export would write it, without the dump, among the sent
// images; the loader opens it as `whirlan-programmer FILE` does.
void EditorWindow::sendToDisplay()
{
    const QString loader = platform::findCompanionProgram(m_environment.programFolder, kLoaderProgram);
    if (loader.isEmpty()) {
        m_dialogs.showMessage(
            tr("Send to Display needs the loader, %1, and it is neither in %2 nor on the PATH.")
                .arg(kLoaderProgram, QDir::toNativeSeparators(m_environment.programFolder)));
        return;
    }
    const QString folder = m_environment.sentImagesFolder.isEmpty() ? platform::sentImagesFolder()
                                                                    : m_environment.sentImagesFolder;
    const auto written = m_session->sendImage(folder);
    if (const auto* failure = std::get_if<platform::Failure>(&written)) {
        m_dialogs.showMessage(tr("Send to Display could not write the image into %1: %2")
                                  .arg(QDir::toNativeSeparators(folder), failure->description));
        return;
    }
    const QString& image = std::get<QString>(written);
    if (const std::optional<QString> reason = m_environment.startProgram(loader, {image})) {
        m_dialogs.showMessage(
            tr("The loader %1 could not be started: %2").arg(QDir::toNativeSeparators(loader), *reason));
        return;
    }
    // The name alone: the folder is the editor's own, and the loader shows
    // the whole path.
    showStatusMessage(tr("Opened in the loader: %1").arg(QFileInfo(image).fileName()));
}

void EditorWindow::showCaption()
{
    setWindowTitle(kCaptionPrefix + m_session->listedCurrentFileName() + kUnsavedMark);
}

void EditorWindow::showAppearanceSetup()
{
    // Another editor may have set the calibration since this one read it:
    // the dialog starts from the file's offsets, not from older ones.
    m_session->rereadChangedOffsets(m_environment.offsetsFile);
    showState();
    // Modal to the whole application, but shown without a nested event loop:
    // the offsets change while it is open, so the menu command has nothing to
    // wait for. Closing it deletes it, so each showing loads afresh, and
    // writes the offsets when they changed, so an editor closed later never
    // writes older ones over them.
    auto* dialog = new AppearanceDialog(m_session->offsets(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    connect(dialog, &QDialog::finished, this, &EditorWindow::saveChangedOffsets);
    connect(dialog, &AppearanceDialog::offsetsChanged, this, [this](const ColourOffsets& offsets) {
        m_session->setOffsets(offsets);
        showState();
    });
    dialog->show();
}

void EditorWindow::loadOffsetsAtStartUp()
{
    showOffsetsFailure(
        m_session->loadOffsets(m_environment.offsetsFile, m_environment.offsetsFileStartsFrom));
    showState();
}

void EditorWindow::saveChangedOffsets()
{
    showOffsetsFailure(m_session->saveOffsets(m_environment.offsetsFile));
}

// The design's number and description, and the file beneath them: the
// offsets may live beside the program or in the user's settings.
void EditorWindow::showOffsetsFailure(const std::optional<platform::Failure>& failure)
{
    if (failure)
        m_dialogs.showFileFailure(failure->text(), QDir::toNativeSeparators(m_environment.offsetsFile));
}

}  // namespace whirlan::editor
