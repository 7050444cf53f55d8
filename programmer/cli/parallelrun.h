// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "programmer/core/link.h"
#include "programmer/core/memoryimage.h"

#include <QObject>
#include <QString>

#include <vector>

namespace whirlan::programmer {

// One display's run among several at once, and how it ended.
struct PortRun {
    // What it opens, and what its messages name.
    QString device;
    DeviceLink::Result result = DeviceLink::Result::Failed;
    // The run's last message: its result, or what failed and what that concerns.
    DeviceLink::Concern concern = DeviceLink::Concern::Device;
    QString message;
    bool wroteMemory = false;
};

// Programs (or, verifyOnly, checks) one image into several displays at once,
// each on a link and a port of its own in a thread of its own, so that every
// display takes the time of one. run() returns when every run has ended;
// abandon() ends them all at their next wake-up, closing every port.
class ParallelRun : public QObject {
    Q_OBJECT
public:
    ParallelRun(std::vector<PortRun>& runs, const MemoryImage& image, bool verifyOnly,
                QObject* parent = nullptr);
    ~ParallelRun() override;

    void run();
    void abandon();

private:
    struct Worker;

    std::vector<PortRun>& m_runs;
    const MemoryImage m_image;
    const bool m_verifyOnly;
    std::vector<std::unique_ptr<Worker>> m_workers;
};

}  // namespace whirlan::programmer
