// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

namespace whirlan::platform {

// The columns and rows of a picture that a painter without smoothing reads
// when it draws the picture scaled into target on an RGB32 image of
// canvasSize, each once and in order; a column or row not listed lands on
// no pixel of the canvas. A picture that is drawn only once (a photograph
// the converter traces) then needs no more than these of its pixels.
//
// Which source pixel each canvas pixel shows is the painter's own
// fixed-point stepping, so it is asked of the painter rather than worked out
// here: a picture one row high whose pixels number their columns is drawn
// in the same place, and one a column wide numbering its rows. The two
// directions step independently of each other.
struct SampledLines {
    std::vector<int> columns;
    std::vector<int> rows;
};
SampledLines nearestSampledLines(QSize canvasSize, const QRect& target, QSize picture);

}  // namespace whirlan::platform
