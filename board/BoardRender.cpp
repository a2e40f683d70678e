// Drawing of the board's cells. Every step is single precision and rounded
// before the next one uses it (the build forbids fused multiply-adds).
#include <GL/gl.h>

#include <cmath>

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
    for (int i = 0; i < 6; ++i) {
        const float k = static_cast<float>(i);
        const float t = 2.0f * pi;
        const float u = t * k;
        const float a = u / 6.0f;
        // Corner 0 straight above the centre, then clockwise on the screen.
        glVertex2f(hexagonRadius * sinNearest(a) + centre.x, hexagonRadius * cosNearest(a) + centre.y);
    }
    glEnd();
}

void renderBoard(const BoardState& bs) {
    for (CellPosition p : addIdenticals(redTiles(bs))) paintCell(red, p);
    for (CellPosition p : addIdenticals(blueTiles(bs))) paintCell(blue, p);
    for (CellPosition p : addIdenticals(emptyCells(bs))) paintCell(gray, p);
}

}  // namespace Board
