// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmer/cli/parallelrun.h"

#include "programmer/core/serialchannel.h"

#include <QEventLoop>
#include <QMutex>
#include <QThread>

#include <atomic>

namespace whirlan::programmer {

struct ParallelRun::Worker {
    std::unique_ptr<QThread> thread;
    // The link while it runs, for abandon() from the main thread.
    QMutex mutex;
    DeviceLink* link = nullptr;
    std::atomic<bool> stopping{false};
};

ParallelRun::ParallelRun(std::vector<PortRun>& runs, const MemoryImage& image, bool verifyOnly,
                         QObject* parent)
    : QObject(parent), m_runs(runs), m_image(image), m_verifyOnly(verifyOnly)
{
}

ParallelRun::~ParallelRun()
{
    abandon();
    for (auto& worker : m_workers)
        if (worker->thread)
            worker->thread->wait();
}

void ParallelRun::run()
{
    QEventLoop loop;
    int running = 0;
    for (PortRun& portRun : m_runs) {
        auto worker = std::make_unique<Worker>();
        Worker* w = worker.get();
        worker->thread.reset(QThread::create([this, w, &portRun] {
            // Everything of the link lives and dies in this thread, so its
            // port and timer belong to the thread's own events.
            SerialChannel channel;
            DeviceLink link(channel);
            QObject::connect(&link, &DeviceLink::told, &link,
                             [&portRun](DeviceLink::Concern concern, const QString& text) {
                                 portRun.concern = concern;
                                 portRun.message = text;
                             });
            {
                QMutexLocker lock(&w->mutex);
                w->link = &link;
            }
            if (w->stopping)
                portRun.result = DeviceLink::Result::Abandoned;
            else if (m_verifyOnly)
                portRun.result = link.verify(portRun.device, m_image);
            else
                portRun.result = link.program(portRun.device, m_image);
            portRun.wroteMemory = link.hasWrittenMemory();
            QMutexLocker lock(&w->mutex);
            w->link = nullptr;
        }));
        connect(worker->thread.get(), &QThread::finished, &loop, [&] {
            if (--running == 0)
                loop.quit();
        });
        ++running;
        m_workers.push_back(std::move(worker));
    }
    for (auto& worker : m_workers)
        worker->thread->start();
    if (running > 0)
        loop.exec();
}

void ParallelRun::abandon()
{
    for (auto& worker : m_workers) {
        worker->stopping = true;
        QMutexLocker lock(&worker->mutex);
        // Queued: the link takes it in its own thread, inside its wait.
        if (worker->link)
            QMetaObject::invokeMethod(worker->link, &DeviceLink::abandon, Qt::QueuedConnection);
    }
}

}  // namespace whirlan::programmer
