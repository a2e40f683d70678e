// Helpers shared by the board tests: short position builders and the board's
// shapes written out from their closed forms.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "Board.h"
#include "Printers.h"
#include "Rules.h"
#include "SideRows.h"

namespace BoardTesting {

using Board::CellPosition;
using Board::Coord;
using Board::EdgeEntry;
using Board::Positions;
using Board::VertexEntry;

inline constexpr Coord N = Board::boardSize;

inline CellPosition P(Coord row, Coord column) { return {row, column}; }
inline EdgeEntry E(CellPosition a, CellPosition b) { return {a, b}; }
inline VertexEntry V(CellPosition a, CellPosition b, CellPosition c) { return {a, b, c}; }

using SideRows::rowOfThisSide;
using SideRows::rowsOfThisSide;
using Rules::boardIndex;
using Rules::onBoard;
using Rules::representative;

// Every position with row and column from 0 to N+1: the board and the ring around it.
inline Positions boardAndRing() {
    Positions ps;
    for (Coord c = 0; c <= N + 1; ++c)
        for (Coord r = 0; r <= N + 1; ++r) ps.push_back({r, c});
    return ps;
}

// The adjacent pairs of the rhombus: for each position in board order its
// lower-left, right and lower-right neighbours that lie on the board.
inline std::vector<EdgeEntry> adjacentPairList() {
    std::vector<EdgeEntry> out;
    for (Coord j = 1; j <= N; ++j)
        for (Coord i = 1; i <= N; ++i) {
            if (i + 1 <= N) out.push_back({P(i, j), P(i + 1, j)});
            if (j + 1 <= N) out.push_back({P(i, j), P(i, j + 1)});
            if (i + 1 <= N && j + 1 <= N) out.push_back({P(i, j), P(i + 1, j + 1)});
        }
    return out;
}

// The straight border edges that the gluing makes appear twice, earlier copy.
inline bool isDroppedPair(const EdgeEntry& e) {
    const CellPosition a = e.first, b = e.second;
    if (a.column == 1 && b.column == 1 && b.row == a.row + 1) return true;
    if (a.row == 1 && b.row == 1 && b.column == a.column + 1) return 2 * a.column <= N;
    if (a.row == N && b.row == N && b.column == a.column + 1) return 2 * a.column < N;
    return false;
}

// For each position with row and column below N, in board order: its bottom
// corner, then its lower-right corner.
inline std::vector<VertexEntry> vertexList() {
    std::vector<VertexEntry> out;
    for (Coord j = 1; j < N; ++j)
        for (Coord i = 1; i < N; ++i) {
            out.push_back({P(i, j), P(i + 1, j), P(i + 1, j + 1)});
            out.push_back({P(i, j), P(i, j + 1), P(i + 1, j + 1)});
        }
    return out;
}

}  // namespace BoardTesting
