// Drawing of the board's cells. Every step is single precision and rounded
// before the next one uses it (the build forbids fused multiply-adds).
#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstddef>

#include "Board.h"

namespace Board {

namespace {

constexpr float columnStep = 0.1f;
constexpr float rowShift = 0.05f;
constexpr float rowStep = 0.15f;
constexpr float hexagonRadius = 0.09f;
constexpr float pi = 3.1415927f;

// Sine and cosine rounded once from the double-precision result, which is
// the single-precision value nearest the exact one.
float sinNearest(float a) { return static_cast<float>(std::sin(static_cast<double>(a))); }
float cosNearest(float a) { return static_cast<float>(std::cos(static_cast<double>(a))); }

// The six corners' offsets from a hexagon's centre, (0.09 * sin(a), 0.09 * cos(a))
// for a = (2 * pi * k) / 6, k = 0 to 5. They do not depend on the position, so
// they are worked out once; each corner then costs one addition per coordinate.
const std::array<DrawingPoint, 6>& cornerOffsets() {
    static const std::array<DrawingPoint, 6> offsets = [] {
        std::array<DrawingPoint, 6> o{};
        for (std::size_t i = 0; i < o.size(); ++i) {
            const float k = static_cast<float>(i);
            const float t = 2.0f * pi;
            const float u = t * k;
            const float a = u / 6.0f;
            o[i] = {hexagonRadius * sinNearest(a), hexagonRadius * cosNearest(a)};
        }
        return o;
    }();
    return offsets;
}

}  // namespace

DrawingPoint toBoardPosition(CellPosition p) {
    const float r = static_cast<float>(p.row);
    const float c = static_cast<float>(p.column);
    const float s = std::sqrt(3.0f);
    const float px = (c * columnStep) * s;
    const float qx = (r * rowShift) * s;
    return {px - qx, -(r * rowStep)};
}

void paintCell(ColorTriple color, CellPosition p) {
    const DrawingPoint centre = toBoardPosition(p);
    glBegin(GL_POLYGON);
    glColor3f(color.red, color.green, color.blue);
    // Corner 0 straight above the centre, then clockwise on the screen.
    for (const DrawingPoint& offset : cornerOffsets()) glVertex2f(offset.x + centre.x, offset.y + centre.y);
    glEnd();
}

void renderBoard(const BoardState& bs) {
    for (CellPosition p : addIdenticals(redTiles(bs))) paintCell(red, p);
    for (CellPosition p : addIdenticals(blueTiles(bs))) paintCell(blue, p);
    for (CellPosition p : addIdenticals(emptyCells(bs))) paintCell(gray, p);
}

}  // namespace Board
