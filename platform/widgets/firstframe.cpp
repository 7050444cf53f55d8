// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/firstframe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace whirlan::platform {

namespace {

// Queues a piece of work behind a widget's first paint: the watch filters the widget's events and,
// at the first Paint, takes itself off, posts the work to the event loop and deletes itself.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& widget, std::function<void()> work) : QObject(&widget), m_work(std::move(work))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_queued) {
            m_queued = true;
            watched->removeEventFilter(this);
            // The widget is the timer's context, so work still waiting when it is destroyed is
            // dropped.
            QTimer::singleShot(0, watched, [work = std::move(m_work)] { work(); });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_work;
    bool m_queued = false;
};

}  // namespace

void afterFirstFrame(QWidget& widget, std::function<void()> work)
{
    new FirstFrameWatch(widget, std::move(work));
}

}  // namespace whirlan::platform
