// Helpers shared by the board tests: short position builders and the board's
// shapes written out from their closed forms.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Board.h"
#include "Printers.h"
#include "Rules.h"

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

// The rows of a per-side table that belong to this build's side. A table
// without one throws, which fails the test that asked: no test may pass on a
// side without checking anything there.
template <typename Row, std::size_t K>
std::vector<Row> rowsOfThisSide(const Row (&table)[K]) {
    std::vector<Row> rows;
    std::copy_if(std::begin(table), std::end(table), std::back_inserter(rows),
                 [](const Row& r) { return r.side == N; });
    if (rows.empty()) throw std::logic_error("no rows for side " + std::to_string(N));
    return rows;
}

template <typename Row, std::size_t K>
const Row& rowOfThisSide(const Row (&table)[K]) {
    const Row* row = std::find_if(std::begin(table), std::end(table), [](const Row& r) { return r.side == N; });
    if (row == std::end(table)) throw std::logic_error("no row for side " + std::to_string(N));
    return *row;
}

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
