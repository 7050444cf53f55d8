// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt generic plugin that ends any Qt program at its first painted frame and
// says when that was: loaded into an unchanged program through
// QT_QPA_GENERIC_PLUGINS=firstpaint, it waits for the first paint event,
// lets the frame be flushed to the screen, then prints
// "firstpaint NANOSECONDS" on standard error, counted from the moment in
// BENCH_START_NS (CLOCK_MONOTONIC, set by whoever started the program), and
// exits at once, before any question at closing could wait.

#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(QObject* parent) : QObject(parent)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The frame is flushed once every paint of this round is done.
            QTimer::singleShot(0, [] {
                const char* start = std::getenv("BENCH_START_NS");
                const long long from = start ? std::atoll(start) : 0;
                std::fprintf(stderr, "firstpaint %lld\n", monotonicNs() - from);
                std::fflush(stderr);
                ::_exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

class FirstPaintPlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "firstpaint.json")
public:
    QObject* create(const QString& key, const QString&) override
    {
        if (key.compare(QLatin1String("firstpaint"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new FirstPaintWatch(QCoreApplication::instance());
    }
};

}  // namespace

#include "firstpaintplugin.moc"
