// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/keptbytes.h"
#include "platform/core/nearestsampling.h"
#include "platform/core/picturelayout.h"

#include <QByteArray>
#include <QImage>

#include <cstddef>

namespace whirlan::platform {

// A PNG decoded at the speed of the machine: its image data inflated in one
// call (libdeflate), each row unfiltered in place and written straight into
// the picture, in the very format and with the very pixels Qt's PNG reader
// gives, so everything drawn from it is the same. Kinds that reader turns
// into something else (bit depths below 8, a transparent colour, a palette
// of more than 256 entries) are left to it: NotHandled. Corrupt: the chunks'
// checksums, the image data or a row's filter are wrong.
enum class PngDecoding { Decoded, NotHandled, Corrupt };

// Whether this build has the fast decoder at all (it needs libdeflate).
bool fastPngDecoderBuilt();

// What one thread keeps from one PNG it decodes to the next: the image data
// joined when it comes in several chunks, the inflated rows and the
// picture's pixels.
struct PngBuffers {
    KeptBytes stream;
    KeptBytes rows;
    KeptBytes pixels;
    std::size_t capacity() const { return stream.capacity() + rows.capacity() + pixels.capacity(); }
};

// Decodes the file whose bytes and layout these are into picture; on
// anything but Decoded the picture is left as it was. With buffers the
// picture's pixels lie in them, valid until their next decoding. With only,
// a picture of 8-bit RGB rows gets just those columns and rows written and
// the rest of its pixels hold anything: for a picture drawn once where
// nearestSampledLines says (each row depends on the one above, so all down
// to the last one wanted are unfiltered all the same).
PngDecoding decodePng(const QByteArray& file, const PictureLayout& layout, QImage& picture,
                      PngBuffers* buffers = nullptr, const SampledLines* only = nullptr);

// Whether decodePng decodes a PNG of this layout itself, and the picture's
// bytes it then makes: for the memory a decoding may take.
bool fastPngDecodes(const PictureLayout& layout);
std::int64_t fastPngPictureBytes(const PictureLayout& layout);

}  // namespace whirlan::platform
