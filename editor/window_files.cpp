#include "window.h"

#include "export.h"
#include "offsetsdialog.h"
#include "projectfile.h"
#include "ui_window.h"

namespace whirlan {

// "Open", "Save", "Export", "Arearance Setup" and the colour offsets file.

namespace {

const QString kProjectFilter = QStringLiteral("Whirlan Projects *.POV|*.pov");
const QString kImageFilter = QStringLiteral("Binary Memory Files *.BIN|*.bin");
const QString kCaptionPrefix = QStringLiteral("Whirlan ");

}  // namespace

void Form1::wireFiles()
{
    connect(ui->mnuOpen, &QAction::triggered, this, &Form1::openProject);
    connect(ui->mnuSave, &QAction::triggered, this, &Form1::saveProject);
    connect(ui->mnuExport, &QAction::triggered, this, &Form1::exportImage);
    connect(ui->mnuApearance, &QAction::triggered, this, &Form1::showAppearanceSetup);
}

void Form1::openProject()
{
    const std::optional<QString> chosen =
        m_environment.dialogs->askOpenFileName(m_CommonDialog1, kProjectFilter);
    if (!chosen)
        return;
    m_CurrentFileName = *chosen;
    if (const auto failure = readProjectFile(m_CurrentFileName, m_picture.PointColor)) {
        m_environment.dialogs->showMessage(failure->text());
        return;
    }
    setWindowTitle(kCaptionPrefix + listedFileName(m_CurrentFileName));
    redrawAll();
}

void Form1::saveProject()
{
    const std::optional<QString> chosen =
        m_environment.dialogs->askSaveFileName(m_CommonDialog1, kProjectFilter);
    if (!chosen)
        return;
    m_CurrentFileName = *chosen;
    if (const auto failure = writeProjectFile(m_CurrentFileName, m_picture.PointColor)) {
        m_environment.dialogs->showMessage(failure->text());
        return;
    }
    setWindowTitle(kCaptionPrefix + listedFileName(m_CurrentFileName));
}

void Form1::exportImage()
{
    const std::optional<QString> chosen =
        m_environment.dialogs->askSaveFileName(m_CommonDialog2, kImageFilter);
    if (!chosen)
        return;
    m_CurrentFileName = *chosen;
    const ExportFailures failures =
        writeExport(m_CurrentFileName, kDumpFileName, buildExport(m_picture.PointColor, m_offsets));
    // The dump is a by-product and stays silent; an image that did not reach
    // the file in full must never pass for exported.
    if (failures.image)
        m_environment.dialogs->showMessage(failures.image->text());
}

void Form1::showAppearanceSetup()
{
    // Modal to the whole application, but shown without a nested event loop:
    // the offsets change while it is open, so the menu command has nothing to
    // wait for. Closing it deletes it, so each showing loads afresh.
    auto* dialog = new Form2(m_offsets, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

void Form1::LoadOffsets()
{
    if (const auto failure = whirlan::LoadOffsets(m_environment.offsetsFile, m_offsets))
        m_environment.dialogs->showMessage(failure->text());
}

void Form1::SaveOffsets()
{
    if (const auto failure = whirlan::SaveOffsets(m_environment.offsetsFile, m_offsets))
        m_environment.dialogs->showMessage(failure->text());
}

}  // namespace whirlan
