// The literal form of a hexagon's drawing: every corner worked out from its
// angle on each call, step by step in single precision, to check the
// module's drawing against and to measure it by.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstddef>

#include "Board.h"
#include "Literal.h"

namespace Literal {

// The six corners of the hexagon of p, corner 0 straight above the centre, then clockwise.
inline std::array<Board::DrawingPoint, 6> hexagonCorners(Board::CellPosition p) {
    const Board::DrawingPoint centre = Board::toBoardPosition(p);
    std::array<Board::DrawingPoint, 6> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float k = static_cast<float>(i);
        const float t = 2.0f * 3.1415927f;
        const float u = t * k;
        const float a = u / 6.0f;
        const float s = static_cast<float>(std::sin(static_cast<double>(a)));
        const float c = static_cast<float>(std::cos(static_cast<double>(a)));
        corners[i] = {0.09f * s + centre.x, 0.09f * c + centre.y};
    }
    return corners;
}

// paintCell with the corners worked out as above.
inline void paintCell(Board::ColorTriple color, Board::CellPosition p) {
    const auto corners = hexagonCorners(p);
    glBegin(GL_POLYGON);
    glColor3f(color.red, color.green, color.blue);
    for (const Board::DrawingPoint& corner : corners) glVertex2f(corner.x, corner.y);
    glEnd();
}

// renderBoard with the literal lists and the corners worked out as above.
inline void renderBoard(const Board::BoardState& bs) {
    for (Board::CellPosition p : Literal::addIdenticals(Board::redTiles(bs))) Literal::paintCell(Board::red, p);
    for (Board::CellPosition p : Literal::addIdenticals(Board::blueTiles(bs))) Literal::paintCell(Board::blue, p);
    for (Board::CellPosition p : Literal::addIdenticals(Literal::emptyCells(bs))) Literal::paintCell(Board::gray, p);
}

}  // namespace Literal
