#pragma once

#include "failure.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace platform {
class Canvas;
}

namespace programmer {

// One LED of the spinning bar at one column of the turn, as the "Preview"
// window draws it.
struct LedSpot {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::uint32_t Color = 0;  // 0xBBGGRR
    std::uint8_t Lit = 0;
};

constexpr int kPreviewColumns = 256;
constexpr int kPreviewRows = 96;
constexpr int kPreviewCentre = 200;
// The angle between two columns, as the display's firmware steps it: close to
// but not exactly 2 pi / 256.
constexpr double kColumnStep = 0.0245436926061703;
// Rows come in triples red, blue, green from the outermost ring inwards.
constexpr std::array<std::uint32_t, 3> kRowColours{0x0000FF, 0xFF0000, 0x00FF00};
constexpr int kDotWidth = 2;

// Every LED of the display, indexed from 1 as the design counts: column
// 1..256, row 1..96 (row 1 is the outermost).
class LedSpotTable {
public:
    LedSpot& at(int column, int row) { return m_spots[index(column, row)]; }
    const LedSpot& at(int column, int row) const { return m_spots[index(column, row)]; }

private:
    static std::size_t index(int column, int row)
    {
        return static_cast<std::size_t>((column - 1) * kPreviewRows + (row - 1));
    }
    std::array<LedSpot, kPreviewColumns * kPreviewRows> m_spots{};
};

// Places every LED on its circle and colours it; nothing lit.
void BuildPreviewGeometry(LedSpotTable& LedSpot);

// Reads the memory image, lights the LEDs it switches on, clears the window's
// canvas and draws them. On a failure before the clearing, the canvas keeps
// its picture; the failure is returned for the caller's box.
std::optional<platform::Failure> ShowMemoryPreview(LedSpotTable& LedSpot, const QString& MemoryFileName,
                                                   platform::Canvas& form2);

}  // namespace programmer
