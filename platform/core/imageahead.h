// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

// An image made ahead on a thread of its own, with every byte of it written
// once, so that the thread rather than the one that takes it pays for the
// first touch of its memory (a page fault for every 4 KiB): the editor's
// canvas, which its window asks for while it is being built.
namespace whirlan::platform {

// Starts making an image of this size and format.
void makeImageAhead(QSize size, QImage::Format format);
// The image made ahead, when it is of this size and format and already made;
// else a null image, and the caller makes its own. Never waits, so that a
// thread that started late costs the caller nothing.
QImage takeImageAhead(QSize size, QImage::Format format);
// Whether an image of this size and format is made and waits to be taken.
bool imageAheadReady(QSize size, QImage::Format format);

}  // namespace whirlan::platform
