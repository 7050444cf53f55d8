// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/imageahead.h"

#include "platform/core/madeahead.h"

#include <utility>

namespace whirlan::platform {

namespace {

using ImageAhead = MadeAhead<std::pair<QSize, QImage::Format>, QImage>;

ImageAhead& imageAhead()
{
    // Built at the first call; at exit, destroying its future waits for an image still being made.
    static ImageAhead ahead;
    return ahead;
}

}  // namespace

void makeImageAhead(QSize size, QImage::Format format)
{
    imageAhead().start({size, format}, [size, format] {
        QImage image(size, format);
        // The constructor leaves the pixels uninitialised, so it is this fill that touches the
        // memory on the making thread.
        image.fill(0);
        return image;
    });
}

QImage takeImageAhead(QSize size, QImage::Format format)
{
    // Taking empties the slot: a second call for the same key gets the null image.
    return imageAhead().take({size, format}, ImageAhead::Waiting::Never).value_or(QImage());
}

bool imageAheadReady(QSize size, QImage::Format format)
{
    return imageAhead().ready({size, format});
}

}  // namespace whirlan::platform
