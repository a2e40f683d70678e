/*
 * Works out where the cursor starts, once on the first call, and draws it as squares placed by the
 * same toBoardPosition that lays out the cells.
 */
#include "Cursor.h"

#include <GL/gl.h>

#include <cmath>

namespace Cursor {

namespace {

// The nearest integer to q, halfway cases to the even one.
Board::Coord roundHalfToEven(double q) {
    const double below = std::floor(q);
    const double fraction = q - below;
    const auto n = static_cast<Board::Coord>(below);
    if (fraction > 0.5) return n + 1;
    if (fraction < 0.5) return n;
    // A tie goes to the even neighbour: side 5 gives 2.5 and starts at (2, 2), side 7 gives 3.5
    // and starts at (4, 4).
    return n % 2 == 0 ? n : n + 1;
}

void square(Board::DrawingPoint centre, float red, float green, float blue) {
    const float h = l / 2.0f;
    glBegin(GL_QUADS);
    glColor3f(red, green, blue);
    glVertex2f(centre.x + h, centre.y + h);
    glVertex2f(centre.x + h, centre.y - h);
    glVertex2f(centre.x - h, centre.y - h);
    glVertex2f(centre.x - h, centre.y + h);
    glEnd();
}

}  // namespace

Board::CellPosition startCursorPosition() {
    static const Board::CellPosition start = [] {
        const Board::Coord c = roundHalfToEven(static_cast<double>(Board::boardSize) / 2.0);
        return Board::CellPosition{c, c};
    }();
    return start;
}

void renderCursor(Board::CellPosition p) {
    square(Board::toBoardPosition(p), 0.0f, 1.0f, 0.0f);
    // Off the border there is no second position to mark, so partner is not asked for one.
    if (!Board::isOnBorder(p)) return;
    square(Board::toBoardPosition(Board::partner(p)), 0.0f, 0.7f, 0.0f);
}

}  // namespace Cursor
