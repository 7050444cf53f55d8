// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/userdialogs.h"
#include "platform/serial/serialportlist.h"
#include "programmer/core/link.h"
#include "programmer/core/preview.h"
#include "programmer/core/serialchannel.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace Ui {
class LoaderWindowForm;
}

namespace whirlan::programmer {

class PreviewWindow;
class StatusLine;

// "RER Ivarovovar", the loader's main window: port list, "Load File" with its
// preview, and "Program Chip" with the status label and progress bar, under
// a File menu that also offers the memory images opened last.
class LoaderWindow : public QWidget {
    Q_OBJECT
public:
    // endProgram runs when the window is closed; the default ends the application.
    // listDevices and monitor stand in for the system's list of serial devices
    // and its announcements of changes in tests. recentFilesSettings: where
    // "Open Recent" keeps its files, an INI file; empty for the user's own
    // settings of the loader. sentImagesFolder: where the editor's "Send to
    // Display" leaves its images, which "Open Recent" leaves out as the
    // passing copies they are; empty for the user's own. replyTimeMs: the
    // link's wait for each reply, the design's unless a test needs longer.
    explicit LoaderWindow(
        platform::UserDialogs& dialogs, std::function<void()> endProgram = {},
        platform::SerialPortList::DeviceLister listDevices = {},
        std::unique_ptr<platform::SerialDeviceMonitor> monitor = platform::systemSerialDeviceMonitor(),
        QString recentFilesSettings = {}, QString sentImagesFolder = {},
        int replyTimeMs = DeviceLink::kReplyTimeMs, QWidget* parent = nullptr);
    ~LoaderWindow() override;

    // Takes the memory image at path as "Load File" takes a chosen one: file
    // label, "Program Chip" and the preview, or the failure box.
    void loadMemoryFile(const QString& path);

    std::int16_t selectedPort() const { return m_selectedPort; }
    const QString& memoryFileName() const { return m_memoryFileName; }
    PreviewWindow& previewWindow();
    DeviceLink& link() { return m_link; }
    // The ports and their devices. The system is first asked once the
    // window's first frame is painted, or here when that has not happened yet.
    platform::SerialPortList& ports();
    bool portsListed() const { return m_ports != nullptr; }
    const LedSpotTable& ledSpots() const { return *m_ledSpot; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The Preview window takes dropped files as this window does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void centreOnScreen();
    bool acceptsDrop(QDropEvent& event) const;
    void loadFileClicked();
    void programChipClicked();
    void portChosen(int row);
    void portsChanged();
    void showPortToolTips();
    void showRecentFiles();
    bool isSentImage(const QString& path) const;
    // A run's message: the box with its own text, and the status label saying
    // how the run ended when it failed.
    void onTold(DeviceLink::Concern concern, const QString& text);
    void warnAboutLength(const QString& path, std::int64_t length);
    void onRunningChanged(bool running);
    void onProgressMaximumSet(int maximum);

    std::unique_ptr<Ui::LoaderWindowForm> ui;
    QAction* m_loadAction = nullptr;
    QMenu* m_recentMenu = nullptr;
    platform::UserDialogs& m_dialogs;
    std::function<void()> m_endProgram;
    platform::SerialPortList::DeviceLister m_listDevices;
    std::unique_ptr<platform::SerialDeviceMonitor> m_monitor;
    std::unique_ptr<platform::SerialPortList> m_ports;
    QString m_recentFilesSettings;
    QString m_sentImagesFolder;
    SerialChannel m_serialChannel;
    DeviceLink m_link;
    platform::FileDialogState m_commonDialog1;
    std::unique_ptr<PreviewWindow> m_previewWindow;
    std::unique_ptr<LedSpotTable> m_ledSpot;
    std::unique_ptr<StatusLine> m_statusLine;
    QString m_memoryFileName;
    std::int16_t m_selectedPort = 1;
    // The port number and device of the run under way, for its messages.
    std::int16_t m_runPort = 1;
    QString m_runDevice;
};

}  // namespace whirlan::programmer
