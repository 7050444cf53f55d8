// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmer/window/loaderwindow.h"

#include "platform/core/droppedfile.h"
#include "platform/core/programicon.h"
#include "platform/core/recentfiles.h"
#include "platform/core/sentimagesfolder.h"
#include "platform/widgets/firstframe.h"
#include "programmer/core/memoryimage.h"
#include "programmer/window/previewwindow.h"
#include "programmer/window/statusline.h"
#include "ui_loaderwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSerialPort>
#include <QTimer>
#include <QVBoxLayout>

namespace whirlan::programmer {

namespace {
const QStringList kMemoryFileSuffixes{QStringLiteral("bin")};
const QString kRecentKey = QStringLiteral("recentMemoryImages");
// What a status wrapped into the foot of the window leaves free below it.
constexpr int kStatusFootMargin = 8;

// The description in the user's language, the patterns as they are.
QString memoryFileFilter()
{
    return LoaderWindow::tr("Binary Memory Files *.BIN") + QStringLiteral("|*.bin");
}
}  // namespace

LoaderWindow::LoaderWindow(platform::UserDialogs& dialogs, std::function<void()> endProgram,
                           platform::SerialPortList::DeviceLister listDevices,
                           std::unique_ptr<platform::SerialDeviceMonitor> monitor,
                           QString recentFilesSettings, QString sentImagesFolder, int replyTimeMs,
                           QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::LoaderWindowForm>()), m_dialogs(dialogs),
      m_endProgram(endProgram ? std::move(endProgram) : [] { QCoreApplication::exit(0); }),
      m_listDevices(std::move(listDevices)), m_monitor(std::move(monitor)),
      m_recentFilesSettings(std::move(recentFilesSettings)),
      m_sentImagesFolder(sentImagesFolder.isEmpty() ? platform::sentImagesFolder()
                                                    : std::move(sentImagesFolder)),
      m_serialChannel(this), m_link(m_serialChannel, this, replyTimeMs),
      m_ledSpot(std::make_unique<LedSpotTable>())
{
    ui->setupUi(this);
    // The icon (a search through the desktop's icon themes) and the port
    // list (asking the system for its serial devices walks every terminal
    // under /sys) wait until the first frame is on the screen.
    platform::afterFirstFrame(*this, [this] {
        setWindowIcon(platform::programIcon(QStringLiteral("whirlan-programmer")));
        if (m_previewWindow)
            m_previewWindow->setWindowIcon(windowIcon());
        ports();
    });
    // "COM Port:" is sized to its text.
    ui->Label3->adjustSize();
    buildMenu();

    // Below the status label the window is free: a long status wraps there.
    m_statusLine = std::make_unique<StatusLine>(*ui->Label1, ui->clientArea->height() - kStatusFootMargin);
    ui->Command1->setEnabled(false);
    m_statusLine->show(QString());
    ui->Label2->setText(tr("File not selected"));
    for (int port = 1; port <= platform::kPortCount; ++port)
        new QListWidgetItem(platform::serialPortCaption(port), ui->List1);
    ui->List1->setCurrentRow(0);
    m_selectedPort = 1;
    // Names for assistive technology, which the design's captions do not give.
    ui->List1->setAccessibleName(tr("Serial port"));
    ui->ProgressBar1->setAccessibleName(tr("Progress"));
    ui->Label1->setAccessibleDescription(tr("How the run goes"));

    connect(ui->Command2, &QPushButton::clicked, this, &LoaderWindow::loadFileClicked);
    connect(ui->Command1, &QPushButton::clicked, this, &LoaderWindow::programChipClicked);
    connect(ui->List1, &QListWidget::currentRowChanged, this, &LoaderWindow::portChosen);
    connect(&m_link, &DeviceLink::statusTextSet, this,
            [this](const QString& text) { m_statusLine->show(text); });
    connect(&m_link, &DeviceLink::progressMaximumSet, this, &LoaderWindow::onProgressMaximumSet);
    connect(&m_link, &DeviceLink::progressValueSet, ui->ProgressBar1, &QProgressBar::setValue);
    connect(&m_link, &DeviceLink::runningChanged, this, &LoaderWindow::onRunningChanged);
    connect(&m_link, &DeviceLink::told, this, &LoaderWindow::onTold);
    setAcceptDrops(true);
    centreOnScreen();
}

LoaderWindow::~LoaderWindow() = default;

void LoaderWindow::buildMenu()
{
    // The design's window is the client area; the menu bar comes on top, and
    // the window grows by its height.
    auto* menuBar = new QMenuBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(ui->clientArea);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QMenu* file = menuBar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    m_loadAction = file->addAction(tr("&Load File..."), this, &LoaderWindow::loadFileClicked);
    m_loadAction->setObjectName(QStringLiteral("mnuLoad"));
    m_loadAction->setShortcut(QKeySequence::Open);
    m_recentMenu = file->addMenu(tr("Open &Recent"));
    m_recentMenu->setObjectName(QStringLiteral("mnuRecent"));
    m_recentMenu->setToolTipsVisible(true);
    connect(m_recentMenu, &QMenu::aboutToShow, this, &LoaderWindow::showRecentFiles);
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setObjectName(QStringLiteral("mnuQuit"));
    quit->setShortcut(QKeySequence::Quit);
    showRecentFiles();
}

void LoaderWindow::centreOnScreen()
{
    // Polished first, so the size is the one it shows with.
    ensurePolished();
    adjustSize();
    if (const QScreen* shownOn = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(shownOn->availableGeometry().center());
        move(frame.topLeft());
    }
}

void LoaderWindow::showRecentFiles()
{
    m_recentMenu->clear();
    QStringList files =
        platform::RecentFiles(QStringLiteral("programmer"), kRecentKey, m_recentFilesSettings).list();
    // Listed by a loader before they were left out.
    files.removeIf([this](const QString& path) { return isSentImage(path); });
    const QVector<platform::RecentMenuEntry> entries =
        platform::recentMenuEntries(files, m_recentMenu->fontMetrics());
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        const platform::RecentMenuEntry& listed = entries[i];
        QAction* entry = m_recentMenu->addAction(listed.text);
        entry->setToolTip(listed.toolTip);
        connect(entry, &QAction::triggered, this, [this, path] {
            if (!m_link.isRunning())
                loadMemoryFile(path);
        });
    }
    m_recentMenu->setEnabled(!files.isEmpty() && !m_link.isRunning());
}

bool LoaderWindow::isSentImage(const QString& path) const
{
    return platform::liesInside(path, m_sentImagesFolder);
}

PreviewWindow& LoaderWindow::previewWindow()
{
    // Made when first needed: nothing of it is seen before the first "Load
    // File", and the main window's first frame does not wait for it.
    if (!m_previewWindow) {
        m_previewWindow = std::make_unique<PreviewWindow>();
        m_previewWindow->setWindowIcon(windowIcon());
        m_previewWindow->setAcceptDrops(true);
        m_previewWindow->installEventFilter(this);
    }
    return *m_previewWindow;
}

platform::SerialPortList& LoaderWindow::ports()
{
    if (!m_ports) {
        m_ports = std::make_unique<platform::SerialPortList>(platform::kPortCount, m_listDevices,
                                                             std::move(m_monitor));
        connect(m_ports.get(), &platform::SerialPortList::changed, this, &LoaderWindow::portsChanged);
        showPortToolTips();
        m_ports->setWatching(!m_link.isRunning());
    }
    return *m_ports;
}

void LoaderWindow::portChosen(int row)
{
    if (row >= 0)
        m_selectedPort = static_cast<std::int16_t>(row + 1);
}

void LoaderWindow::showPortToolTips()
{
    for (int port = 1; port <= platform::kPortCount; ++port)
        ui->List1->item(port - 1)->setToolTip(m_ports->port(port).toolTip);
}

// An adapter came or went: the texts stay, the tooltips follow the devices,
// and the selection stays with the chosen device while it is there.
void LoaderWindow::portsChanged()
{
    showPortToolTips();
    const int port = m_ports->portFollowing(m_selectedPort);
    if (port != m_selectedPort)
        ui->List1->setCurrentRow(port - 1);
}

void LoaderWindow::loadFileClicked()
{
    if (m_link.isRunning())
        return;
    const std::optional<QString> chosen = m_dialogs.askOpenFileName(m_commonDialog1, memoryFileFilter());
    if (chosen)
        loadMemoryFile(*chosen);
}

void LoaderWindow::loadMemoryFile(const QString& path)
{
    m_memoryFileName = path;
    ui->Label2->setText(m_memoryFileName);
    ui->Command1->setEnabled(true);
    previewWindow().showInFront();
    BuildPreviewGeometry(*m_ledSpot);
    ImageFile file;
    if (const auto failure = readImageFile(m_memoryFileName, file)) {
        m_dialogs.showMessage(failure->text());
        return;
    }
    showMemoryImage(*m_ledSpot, file.image, previewWindow().canvas());
    previewWindow().showAsSeenOf(*m_ledSpot);
    // The editor's "Send to Display" removes its images after a day: they
    // are not worth listing, and would push the user's own files out.
    if (!isSentImage(path)) {
        platform::RecentFiles(QStringLiteral("programmer"), kRecentKey, m_recentFilesSettings).add(path);
        showRecentFiles();
    }
    warnAboutLength(path, file.length);
}

// A memory image of another length is used all the same, as the run uses it,
// but a file of the wrong kind (a project file) is worth a word.
void LoaderWindow::warnAboutLength(const QString& path, std::int64_t length)
{
    const QString name = QFileInfo(path).fileName();
    if (length > kMemorySize)
        m_dialogs.showMessage(
            tr("%1 is longer than the %2 bytes of a memory image; only its first %2 bytes are used.")
                .arg(name)
                .arg(kMemorySize));
    else if (length < kMemorySize)
        m_dialogs.showMessage(tr("%1 holds %2 bytes, not the %3 of a memory image; the missing bytes count "
                                 "as 0xFF (all LEDs dark).")
                                  .arg(name)
                                  .arg(length)
                                  .arg(kMemorySize));
}

// A memory image dropped on the window or on the Preview window is taken as
// "Load File" takes a chosen one, as a copy, and only while no run is under way.
bool LoaderWindow::acceptsDrop(QDropEvent& event) const
{
    return !m_link.isRunning() && platform::droppedFile(*event.mimeData(), kMemoryFileSuffixes) &&
           platform::acceptAsCopy(event);
}

void LoaderWindow::dragEnterEvent(QDragEnterEvent* event)
{
    acceptsDrop(*event);
}

void LoaderWindow::dragMoveEvent(QDragMoveEvent* event)
{
    acceptsDrop(*event);
}

void LoaderWindow::dropEvent(QDropEvent* event)
{
    if (!acceptsDrop(*event))
        return;
    const QString path = *platform::droppedFile(*event->mimeData(), kMemoryFileSuffixes);
    // Once the drop has returned, so a failure box does not hold up the
    // program the file came from.
    QTimer::singleShot(0, this, [this, path] {
        if (!m_link.isRunning())
            loadMemoryFile(path);
    });
}

bool LoaderWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_previewWindow && watched == m_previewWindow.get()) {
        switch (event->type()) {
        case QEvent::DragEnter:
            dragEnterEvent(static_cast<QDragEnterEvent*>(event));
            return true;
        case QEvent::DragMove:
            dragMoveEvent(static_cast<QDragMoveEvent*>(event));
            return true;
        case QEvent::Drop:
            dropEvent(static_cast<QDropEvent*>(event));
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LoaderWindow::programChipClicked()
{
    // The device as of now, not as of the last look: the selection may follow
    // it to another number first.
    ports().refresh();
    m_runPort = m_selectedPort;
    m_runDevice = ports().port(m_selectedPort).device;
    // The image is read once, before the port opens: what is written is what
    // is compared, whatever happens to the file meanwhile.
    ImageFile file;
    if (const auto failure = readImageFile(m_memoryFileName, file)) {
        ui->ProgressBar1->setValue(0);
        m_statusLine->show(failure->text());
        m_dialogs.showMessage(failure->text());
        return;
    }
    m_link.program(m_runDevice, file.image);
}

void LoaderWindow::onTold(DeviceLink::Concern concern, const QString& text)
{
    if (concern == DeviceLink::Concern::Port && m_link.portFailure()) {
        const platform::Failure& failure = *m_link.portFailure();
        QString what =
            failure.number == QSerialPort::DeviceNotFoundError ? tr("no such port") : failure.description;
        // English writes what follows the colon in lower case; a translation
        // keeps the case its words have (German nouns are capitalised).
        const bool english = tr("no such port") == QLatin1String("no such port");
        if (english && !what.isEmpty())
            what[0] = what[0].toLower();
        m_statusLine->show(tr("COM %1 (%2): %3").arg(m_runPort).arg(m_runDevice, what));
    } else if (concern != DeviceLink::Concern::Result) {
        m_statusLine->show(text);
    }
    // The box keeps its own text, and the run waits for it with the port open.
    m_dialogs.showMessage(text);
}

void LoaderWindow::onRunningChanged(bool running)
{
    // Only a file chosen earlier lets a run start, so "Program Chip" comes back.
    ui->Command1->setEnabled(!running);
    ui->Command2->setEnabled(!running);
    ui->List1->setEnabled(!running);
    m_loadAction->setEnabled(!running);
    m_recentMenu->setEnabled(!running && !m_recentMenu->isEmpty());
    if (running) {
        // What an earlier run left says nothing about this one.
        m_statusLine->show(QString());
        ui->ProgressBar1->setValue(0);
    }
    // A run keeps the device it started on; asking the system meanwhile would
    // only delay replies.
    ports().setWatching(!running);
    if (!running)
        ports().refresh();
}

void LoaderWindow::onProgressMaximumSet(int maximum)
{
    // A value left above the new maximum shows as a full bar until the first
    // step of the phase, rather than Qt's reset to an empty one.
    if (ui->ProgressBar1->value() > maximum)
        ui->ProgressBar1->setValue(maximum);
    ui->ProgressBar1->setMaximum(maximum);
}

void LoaderWindow::closeEvent(QCloseEvent* event)
{
    m_link.abandon();
    if (m_previewWindow)
        m_previewWindow->hide();
    event->accept();
    m_endProgram();
}

}  // namespace whirlan::programmer
