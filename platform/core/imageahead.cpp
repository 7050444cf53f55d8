// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/imageahead.h"

#include <chrono>
#include <future>
#include <mutex>
#include <system_error>

namespace whirlan::platform {

namespace {

struct ImageAhead {
    std::mutex mutex;
    QSize size;
    QImage::Format format = QImage::Format_Invalid;
    std::future<QImage> image;

    bool ready(QSize wantedSize, QImage::Format wantedFormat) const
    {
        return image.valid() && size == wantedSize && format == wantedFormat &&
               image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

ImageAhead& imageAhead()
{
    static ImageAhead ahead;
    return ahead;
}

}  // namespace

void makeImageAhead(QSize size, QImage::Format format)
{
    ImageAhead& ahead = imageAhead();
    const std::lock_guard<std::mutex> lock(ahead.mutex);
    ahead.size = size;
    ahead.format = format;
    try {
        ahead.image = std::async(std::launch::async, [size, format] {
            QImage image(size, format);
            image.fill(0);
            return image;
        });
    } catch (const std::system_error&) {
        // No thread to be had: the caller makes its own image.
        ahead.image = {};
    }
}

QImage takeImageAhead(QSize size, QImage::Format format)
{
    ImageAhead& ahead = imageAhead();
    const std::lock_guard<std::mutex> lock(ahead.mutex);
    return ahead.ready(size, format) ? ahead.image.get() : QImage();
}

bool imageAheadReady(QSize size, QImage::Format format)
{
    ImageAhead& ahead = imageAhead();
    const std::lock_guard<std::mutex> lock(ahead.mutex);
    return ahead.ready(size, format);
}

}  // namespace whirlan::platform
