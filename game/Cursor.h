// The cursor: its square's side, its start position and its drawing.
#pragma once

#include "Board.h"

namespace Cursor {

// Side of the cursor square, in drawing units.
inline constexpr float l = 0.05f;

// (c, c) with c = boardSize / 2 rounded half to even.
Board::CellPosition startCursorPosition();

// Draws the green cursor square and, on a border position, the darker square on its partner.
void renderCursor(Board::CellPosition p);

}  // namespace Cursor
