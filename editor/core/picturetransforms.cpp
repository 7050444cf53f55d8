// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/picturetransforms.h"

#include <QCoreApplication>

namespace whirlan::editor {

namespace {

// Each cell takes the value of the cell that moves onto it; the source is read
// from a copy, so the moves never see their own results.
template <typename SourceOf> void remapCells(PointColorTable& PointColor, SourceOf&& sourceOf)
{
    const PointColorTable before = PointColor;
    for (int ring = 0; ring < kRingCount; ++ring)
        for (int sector = 1; sector <= kSectorCount; ++sector) {
            // The callback gives the number of the cell whose colour moves onto this one, or 0 for
            // none. Cells count from 1, so 0 is free to mean that the target goes dark.
            const int source = sourceOf(ring, sector);
            PointColor[cellNumber(ring, sector)] = source == 0 ? kColourOff : before[source];
        }
}

}  // namespace

// Looks up sources by turning backwards, hence the negated count. For a turn by 1, sector 1 asks
// for turnedSector(1, -1), which wraps to 256, so the colour of sector 256 moves clockwise onto
// sector 1. Counts beyond a full turn wrap too.
void turnCells(PointColorTable& PointColor, int sectors)
{
    remapCells(PointColor,
               [&](int ring, int sector) { return cellNumber(ring, turnedSector(sector, -sectors)); });
}

// A mirror is its own inverse, so the function that says where a sector goes also says where its
// colour comes from: sector 10 takes 247 and 247 takes 10.
void mirrorCellsAcrossHorizontal(PointColorTable& PointColor)
{
    remapCells(PointColor,
               [](int ring, int sector) { return cellNumber(ring, sectorMirroredAcrossHorizontal(sector)); });
}

// Sectors above 128 give 129 - sector below 1, which the helper wraps: 200 gives -71, then 185,
// and 185 leads back to 200.
void mirrorCellsAcrossVertical(PointColorTable& PointColor)
{
    remapCells(PointColor,
               [](int ring, int sector) { return cellNumber(ring, sectorMirroredAcrossVertical(sector)); });
}

void moveRings(PointColorTable& PointColor, int rings)
{
    remapCells(PointColor, [&](int ring, int sector) {
        // With rings = 1, ring 5 takes ring 4, while ring 0 would need ring -1 and goes dark. No
        // target asks for the old ring 31, so moving back inward can't restore it.
        const int source = ring - rings;
        return source < 0 || source >= kRingCount ? 0 : cellNumber(source, sector);
    });
}

QString pictureMoveName(PictureMove move)
{
    switch (move) {
    case PictureMove::TurnClockwise:
        return QCoreApplication::translate("whirlan::editor::PictureMove", "Turn Clockwise by One Sector");
    case PictureMove::TurnAnticlockwise:
        return QCoreApplication::translate("whirlan::editor::PictureMove",
                                           "Turn Anticlockwise by One Sector");
    case PictureMove::TurnClockwiseBySixteenth:
        return QCoreApplication::translate("whirlan::editor::PictureMove", "Turn Clockwise by a Sixteenth");
    case PictureMove::TurnAnticlockwiseBySixteenth:
        return QCoreApplication::translate("whirlan::editor::PictureMove",
                                           "Turn Anticlockwise by a Sixteenth");
    case PictureMove::MirrorAcrossHorizontal:
        return QCoreApplication::translate("whirlan::editor::PictureMove",
                                           "Mirror across the Horizontal Axis");
    case PictureMove::MirrorAcrossVertical:
        return QCoreApplication::translate("whirlan::editor::PictureMove", "Mirror across the Vertical Axis");
    case PictureMove::RingsOutward:
        return QCoreApplication::translate("whirlan::editor::PictureMove", "Rings Outward");
    case PictureMove::RingsInward:
        return QCoreApplication::translate("whirlan::editor::PictureMove", "Rings Inward");
    }
    // Reached only for a value that is none of the enumerators; the name is then a null string.
    return {};
}

void movePicture(PointColorTable& PointColor, PictureMove move)
{
    // A value outside the enumerators matches no case and leaves the picture unchanged.
    switch (move) {
    case PictureMove::TurnClockwise:
        return turnCells(PointColor, 1);
    case PictureMove::TurnAnticlockwise:
        return turnCells(PointColor, -1);
    case PictureMove::TurnClockwiseBySixteenth:
        // 256 / 16 = 16 sectors, so sector 1 lands on sector 17.
        return turnCells(PointColor, kSixteenthTurn);
    case PictureMove::TurnAnticlockwiseBySixteenth:
        return turnCells(PointColor, -kSixteenthTurn);
    case PictureMove::MirrorAcrossHorizontal:
        return mirrorCellsAcrossHorizontal(PointColor);
    case PictureMove::MirrorAcrossVertical:
        return mirrorCellsAcrossVertical(PointColor);
    case PictureMove::RingsOutward:
        return moveRings(PointColor, 1);
    case PictureMove::RingsInward:
        return moveRings(PointColor, -1);
    }
}

}  // namespace whirlan::editor
