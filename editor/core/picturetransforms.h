// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/model.h"

#include <QString>

#include <array>

namespace whirlan::editor {

// The whole-picture moves of the "Draw" menu. A sector is the wedge between
// two grid lines, so on the polar raster a turn by whole sectors and a mirror
// across an axis through the centre map cells onto cells exactly: turning by
// 256 sectors, or mirroring twice, gives the picture back.

// Sector s after a turn by `sectors` (positive: clockwise on the screen, the
// way the sectors count), in 1..256.
constexpr int turnedSector(int sector, int sectors)
{
    const int turned = (sector - 1 + sectors) % kSectorCount;
    return (turned < 0 ? turned + kSectorCount : turned) + 1;
}

// Sector s mirrored across the horizontal axis, the line pointing right from
// the centre on which the sectors start: sector 1 and sector 256 swap.
constexpr int sectorMirroredAcrossHorizontal(int sector)
{
    return kSectorCount + 1 - sector;
}

// Sector s mirrored across the vertical axis: sector 1 (just below the right
// end of the horizontal axis) and sector 128 (just above its left end) swap.
constexpr int sectorMirroredAcrossVertical(int sector)
{
    return turnedSector(kSectorCount / 2 + 1 - sector, 0);
}

// A sixteenth of a turn, in sectors.
inline constexpr int kSixteenthTurn = kSectorCount / 16;

void turnCells(PointColorTable& PointColor, int sectors);
void mirrorCellsAcrossHorizontal(PointColorTable& PointColor);
void mirrorCellsAcrossVertical(PointColorTable& PointColor);
// Every ring moves `rings` rings outward (negative: inward); what moves past
// ring 31 or ring 0 is lost and the rings left behind are dark.
void moveRings(PointColorTable& PointColor, int rings);

// The moves as commands, each one undo step named after it.
enum class PictureMove : std::uint8_t {
    TurnClockwise,
    TurnAnticlockwise,
    TurnClockwiseBySixteenth,
    TurnAnticlockwiseBySixteenth,
    MirrorAcrossHorizontal,
    MirrorAcrossVertical,
    RingsOutward,
    RingsInward,
};
inline constexpr std::array<PictureMove, 8> kPictureMoves{
    PictureMove::TurnClockwise,
    PictureMove::TurnAnticlockwise,
    PictureMove::TurnClockwiseBySixteenth,
    PictureMove::TurnAnticlockwiseBySixteenth,
    PictureMove::MirrorAcrossHorizontal,
    PictureMove::MirrorAcrossVertical,
    PictureMove::RingsOutward,
    PictureMove::RingsInward,
};

// The command's name, as its menu item and its undo step show it.
QString pictureMoveName(PictureMove move);
void movePicture(PointColorTable& PointColor, PictureMove move);

}  // namespace whirlan::editor
