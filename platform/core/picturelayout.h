// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>

#include <cstdint>
#include <vector>

namespace whirlan::platform {

// What the structure of a PNG or JPEG file tells before a pixel is decoded:
// the size it declares, what decoding it will hold, and whether the file
// reaches its end (the PNG's IEND chunk, the JPEG's end-of-image marker after
// its scans). Read from the file's bytes alone, so a header that lies about
// the size costs nothing, and a file cut short is known as such whatever a
// decoder makes of the part it got.
struct PictureLayout {
    enum class Format { Other, Png, Jpeg };
    Format format = Format::Other;
    QSize size;  // as the header declares it; invalid when it does not say
    bool complete = false;

    // A PNG's header and where its image data lie.
    struct Span {
        std::int64_t offset = 0;
        std::int64_t length = 0;
    };
    int bitDepth = 0;
    int colourType = 0;
    bool interlaced = false;
    bool transparency = false;  // a tRNS chunk
    Span palette;               // PLTE's data
    Span paletteAlpha;          // tRNS's data
    Span exif;                  // eXIf's data
    std::vector<Span> imageData;

    // A JPEG's sampling, for the coefficients a progressive decoding keeps
    // for the whole picture.
    bool progressive = false;
    struct Component {
        int horizontal = 1;
        int vertical = 1;
    };
    std::vector<Component> components;
};

// The layout of a whole file, or of its first bytes only (complete is then
// whether those bytes already held the end).
PictureLayout readPictureLayout(const QByteArray& bytes);

// The bytes of the whole-picture coefficient buffers libjpeg keeps while it
// decodes a progressive JPEG of this layout: 64 coefficients of 2 bytes for
// every block of every component, whatever the scale it outputs.
std::int64_t progressiveCoefficientBytes(const PictureLayout& layout);

// The bytes a PNG's image data inflate to: a filter byte and the packed
// samples for each row of each pass.
std::int64_t pngInflatedBytes(const PictureLayout& layout);

}  // namespace whirlan::platform
