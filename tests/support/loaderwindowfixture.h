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
#include <QTest>

// The real programmer window, driven as a user would, with scripted dialogs,
// the serial devices the system reports in `devices` (with `monitor` telling
// of their changes, or none when `udev` is false), and a record of everything
// the run showed.
class LoaderWindowFixture {
public:
    explicit LoaderWindowFixture(whirlan::platform::SerialDevices reported = {}, bool udev = true)
        : devices(std::move(reported)), window(dialogs, endProgram(), listDevices(), makeMonitor(udev))
    {
        dialogs.onUnexpected = [](const QString& what) { QFAIL(qPrintable(what)); };
        QObject::connect(&window.link(), &whirlan::programmer::DeviceLink::statusTextSet,
                         [this](const QString& text) { statuses.append(text); });
        window.show();
    }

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

    whirlan::platform::ScriptedDialogs dialogs;
    whirlan::platform::SerialDevices devices;
    int devicesListed = 0;
    FakeSerialMonitor* monitor = nullptr;
    int programEnds = 0;
    whirlan::programmer::LoaderWindow window;
    QStringList statuses;
};
