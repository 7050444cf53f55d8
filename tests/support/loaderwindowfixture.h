// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "programmer/window/loaderwindow.h"
#include "programmer/window/previewwindow.h"
#include "tests/support/fakeserialmonitor.h"
#include "tests/support/patternimage.h"
#include "tests/support/scripteddialogs.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

// The real programmer window, driven as a user would, with scripted dialogs,
// the serial devices the system reports in `devices` (with `monitor` telling
// of their changes, or none when `udev` is false), and a record of everything
// the run showed. "Open Recent" keeps its files in a folder of the fixture's
// own, beside the folder of the images the editor would send. The window is
// shown with its port list filled, as after its first frame, and waits
// kReplyTimeMs for each reply.
class LoaderWindowFixture {
public:
    // The simulator on a loaded machine may answer later than the display's
    // 300 ms; the window's runs wait this long for each reply, so a late
    // answer is never taken for none. A test whose display answers no probe
    // rightly may keep the design's wait: a late reply cannot change that.
    static constexpr int kReplyTimeMs = 2000;

    explicit LoaderWindowFixture(whirlan::platform::SerialDevices reported = {}, bool udev = true,
                                 int replyTimeMs = kReplyTimeMs)
        : devices(std::move(reported)), window(dialogs, endProgram(), listDevices(), makeMonitor(udev),
                                               recentFilesSettings(), sentImagesFolder(), replyTimeMs)
    {
        dialogs.onUnexpected = [](const QString& what) { QFAIL(qPrintable(what)); };
        QObject::connect(&window.link(), &whirlan::programmer::DeviceLink::statusTextSet,
                         [this](const QString& text) { statuses.append(text); });
        window.show();
        // Listed after the first frame; waited for so each test starts from a
        // window as the user first sees it to work with.
        if (!QTest::qWaitFor([this] { return window.portsListed(); }))
            QTest::qFail("the port list was not filled after the window was shown", __FILE__, __LINE__);
    }

    QString recentFilesSettings() const { return settingsFolder.filePath(QStringLiteral("programmer.ini")); }
    // Where the editor's "Send to Display" would leave its images.
    QString sentImagesFolder() const { return settingsFolder.filePath(QStringLiteral("sent-to-display")); }

    std::function<void()> endProgram()
    {
        return [this] { ++programEnds; };
    }
    whirlan::platform::SerialPortList::DeviceLister listDevices()
    {
        return [this] {
            ++devicesListed;
            return devices;
        };
    }
    std::unique_ptr<whirlan::platform::SerialDeviceMonitor> makeMonitor(bool starts)
    {
        auto made = std::make_unique<FakeSerialMonitor>(starts);
        monitor = made.get();
        return made;
    }

    template <typename T> T* child(const char* name)
    {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    QPushButton* button(const char* name) { return child<QPushButton>(name); }
    QProgressBar* progressBar() { return child<QProgressBar>("ProgressBar1"); }
    QListWidget* portList() { return child<QListWidget>("List1"); }

    // "Load File" answered with the path, or cancelled with std::nullopt.
    void loadFile(const std::optional<QString>& answer)
    {
        dialogs.fileAnswers.push_back(answer);
        QTest::mouseClick(button("Command2"), Qt::LeftButton);
    }
    // Returns once the run has ended, message box included.
    void programChip() { QTest::mouseClick(button("Command1"), Qt::LeftButton); }

    bool portIsOpen() { return window.findChild<QSerialPort*>(QStringLiteral("MSComm1"))->isOpen(); }

    QTemporaryDir settingsFolder;
    whirlan::platform::ScriptedDialogs dialogs;
    whirlan::platform::SerialDevices devices;
    int devicesListed = 0;
    FakeSerialMonitor* monitor = nullptr;
    int programEnds = 0;
    whirlan::programmer::LoaderWindow window;
    QStringList statuses;
};
