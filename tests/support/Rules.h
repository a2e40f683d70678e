// Board positions written out from their definitions, apart from the
// module, for the tests to check it against.
#pragma once

#include <cstddef>

#include "Board.h"

namespace Rules {

using Board::CellPosition;
using Board::Coord;

inline constexpr Coord N = Board::boardSize;

inline bool onBoard(CellPosition p) { return p.row >= 1 && p.row <= N && p.column >= 1 && p.column <= N; }
inline bool onEdge(CellPosition p) { return p.row == 1 || p.row == N || p.column == 1 || p.column == N; }
inline CellPosition mirror(CellPosition p) { return {N + 1 - p.row, N + 1 - p.column}; }

// The N*N positions, column outer and row inner.
inline Board::Positions boardOrder() {
    Board::Positions out;
    for (Coord c = 1; c <= N; ++c)
        for (Coord r = 1; r <= N; ++r) out.push_back({r, c});
    return out;
}

// Index in board order, from 0.
inline std::size_t boardIndex(CellPosition p) { return static_cast<std::size_t>((p.column - 1) * N + (p.row - 1)); }

// The position of p's glued pair that comes later in board order; an inner
// position is its own.
inline CellPosition representative(CellPosition p) {
    if (!onEdge(p)) return p;
    const CellPosition q = mirror(p);
    return boardIndex(q) > boardIndex(p) ? q : p;
}

// Whether a and b are one cell: the same position, or the two of a glued pair.
inline bool sameCell(CellPosition a, CellPosition b) { return representative(a) == representative(b); }

}  // namespace Rules
