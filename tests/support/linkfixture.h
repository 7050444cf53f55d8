// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "programmer/core/link.h"
#include "programmer/core/memoryimage.h"
#include "tests/support/fakechannel.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

#include <algorithm>
#include <functional>

// The image a test names by its bytes (the first 3072 of them).
inline whirlan::programmer::MemoryImage imageOf(const QByteArray& bytes)
{
    whirlan::programmer::MemoryImage image{};
    std::copy_n(bytes.constData(), image.size(), image.begin());
    return image;
}

// The link of the loader's tests on a fake line with a scripted display behind it, and a record of
// everything it told and every status it set.
struct LinkFixture {
    LinkFixture()
    {
        channel.device = [this](const QByteArray& m) { return display(m); };
        QObject::connect(&link, &whirlan::programmer::DeviceLink::statusTextSet,
                         [this](const QString& s) { statuses << s; });
        QObject::connect(&link, &whirlan::programmer::DeviceLink::told,
                         [this](whirlan::programmer::DeviceLink::Concern concern, const QString& text) {
                             told << text;
                             concerns << concern;
                             if (onTold)
                                 onTold();
                         });
    }
    whirlan::programmer::DeviceLink::Result run(const QByteArray& image)
    {
        return link.program("fake", imageOf(image));
    }

    FakeDisplay display;
    FakeChannel channel;
    whirlan::programmer::DeviceLink link{channel};
    QStringList statuses;
    QStringList told;
    QList<whirlan::programmer::DeviceLink::Concern> concerns;
    // Runs inside each message, while the run waits for its receivers.
    std::function<void()> onTold;
};
