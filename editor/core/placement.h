// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/geometry.h"

#include <QRect>
#include <QSize>

namespace whirlan::editor {

// What the "Size" bars can be set to: the photograph's top left corner
// (HScroll4, HScroll5) and its drawn width and height (HScroll6, HScroll7).
inline constexpr int kPlaceOffsetMinimum = -200;
inline constexpr int kPlaceOffsetMaximum = 200;
inline constexpr int kPlaceSizeMinimum = 100;
inline constexpr int kPlaceSizeMaximum = 1200;
// The largest a photograph is ever drawn: what its decoding must keep.
inline constexpr QSize kLargestPlacement{kPlaceSizeMaximum, kPlaceSizeMaximum};

// The placement brought into the bars' ranges: the size first, then the
// corner, so a photograph larger than the disc still covers it.
QRect clampedToSizeBars(const QRect& placement);

// The photograph scaled with its proportions kept so that it covers the whole
// disc of the grid (radius kGridOuterRadius around the centre), centred there;
// what lies beyond the disc is cut off. Within the bars' ranges, so the editor
// can show it: a photograph more than 1200 : 680 wide (or tall) is narrowed to
// 1200 and still covers the disc.
QRect coverPlacement(QSize photo, Centre centre);

// Whether the photograph drawn into the placement looks stretched: its width
// to height there differs from its own by more than 2 %, a little less than
// one step of the "Scale" bars at the usual sizes, so a circle shows as an
// ellipse. An empty photograph or placement has no shape to lose.
bool stretchesPhoto(QSize photo, const QRect& placement);

// The whole photograph inside the disc, proportions kept, centred. Not held
// to the bars: a long strip would otherwise be pushed off the centre.
QRect containPlacement(QSize photo, Centre centre);

}  // namespace whirlan::editor
