// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmer/window/loaderwindow.h"

#include "platform/core/droppedfile.h"
#include "programmer/window/previewwindow.h"
#include "ui_loaderwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

namespace whirlan::programmer {

namespace {
const QString kMemoryFileFilter = QStringLiteral("Binary Memory Files *.BIN|*.bin");
const QStringList kMemoryFileSuffixes{QStringLiteral("bin")};
}  // namespace

LoaderWindow::LoaderWindow(platform::UserDialogs& dialogs, std::function<void()> endProgram,
                           platform::SerialPortList::DeviceLister listDevices,
                           std::unique_ptr<platform::SerialDeviceMonitor> monitor, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::LoaderWindowForm>()), m_dialogs(dialogs),
      m_endProgram(endProgram ? std::move(endProgram) : [] { QCoreApplication::exit(0); }),
      m_ports(platform::kPortCount, std::move(listDevices), std::move(monitor)), m_serialChannel(this),
      m_link(m_serialChannel, m_dialogs, this), m_previewWindow(std::make_unique<PreviewWindow>()),
      m_ledSpot(std::make_unique<LedSpotTable>())
{
    ui->setupUi(this);
    // "COM Port:" is sized to its text.
    ui->Label3->adjustSize();

    ui->Command1->setEnabled(false);
    ui->Label1->setText(QString());
    ui->Label2->setText(QStringLiteral("File not selected"));
    for (int port = 1; port <= platform::kPortCount; ++port)
        new QListWidgetItem(platform::serialPortCaption(port), ui->List1);
    showPortToolTips();
    ui->List1->setCurrentRow(0);
    m_selectedPort = 1;

    connect(ui->Command2, &QPushButton::clicked, this, &LoaderWindow::loadFileClicked);
    connect(ui->Command1, &QPushButton::clicked, this, &LoaderWindow::programChipClicked);
    connect(ui->List1, &QListWidget::currentRowChanged, this, &LoaderWindow::portChosen);
    connect(&m_link, &DeviceLink::statusTextSet, ui->Label1, &QLabel::setText);
    connect(&m_link, &DeviceLink::progressMaximumSet, this, &LoaderWindow::onProgressMaximumSet);
    connect(&m_link, &DeviceLink::progressValueSet, ui->ProgressBar1, &QProgressBar::setValue);
    connect(&m_link, &DeviceLink::runningChanged, this, &LoaderWindow::onRunningChanged);
    connect(&m_ports, &platform::SerialPortList::changed, this, &LoaderWindow::portsChanged);
    m_ports.setWatching(true);
    setAcceptDrops(true);
    m_previewWindow->setAcceptDrops(true);
    m_previewWindow->installEventFilter(this);
}

LoaderWindow::~LoaderWindow() = default;

void LoaderWindow::portChosen(int row)
{
    if (row >= 0)
        m_selectedPort = static_cast<std::int16_t>(row + 1);
}

void LoaderWindow::showPortToolTips()
{
    for (int port = 1; port <= platform::kPortCount; ++port)
        ui->List1->item(port - 1)->setToolTip(m_ports.port(port).toolTip);
}

// An adapter came or went: the texts stay, the tooltips follow the devices,
// and the selection stays with the chosen device while it is there.
void LoaderWindow::portsChanged()
{
    showPortToolTips();
    const int port = m_ports.portFollowing(m_selectedPort);
    if (port != m_selectedPort)
        ui->List1->setCurrentRow(port - 1);
}

void LoaderWindow::loadFileClicked()
{
    const std::optional<QString> chosen = m_dialogs.askOpenFileName(m_commonDialog1, kMemoryFileFilter);
    if (chosen)
        loadMemoryFile(*chosen);
}

void LoaderWindow::loadMemoryFile(const QString& path)
{
    m_memoryFileName = path;
    ui->Label2->setText(m_memoryFileName);
    ui->Command1->setEnabled(true);
    m_previewWindow->showInFront();
    BuildPreviewGeometry(*m_ledSpot);
    if (const auto failure = ShowMemoryPreview(*m_ledSpot, m_memoryFileName, m_previewWindow->canvas()))
        m_dialogs.showMessage(failure->text());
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
    if (watched == m_previewWindow.get()) {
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
    m_ports.refresh();
    m_link.programChip(m_ports.port(m_selectedPort).device, m_memoryFileName);
}

void LoaderWindow::onRunningChanged(bool running)
{
    // Only a file chosen earlier lets a run start, so "Program Chip" comes back.
    ui->Command1->setEnabled(!running);
    ui->Command2->setEnabled(!running);
    ui->List1->setEnabled(!running);
    // A run keeps the device it started on; asking the system meanwhile would
    // only delay replies.
    m_ports.setWatching(!running);
    if (!running)
        m_ports.refresh();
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
    m_previewWindow->hide();
    event->accept();
    m_endProgram();
}

}  // namespace whirlan::programmer
