// The literal forms of the board queries that have fast paths in the
// module: each filters and scans exactly as the rules state it, to check
// the fast forms against and to measure them by.
#pragma once

#include <algorithm>
#include <set>

#include "Board.h"

namespace Literal {

// Every board position that denotes the same cell as some element of xs, in board order.
inline Board::Positions addIdenticals(const Board::Positions& xs) {
    Board::Positions out;
    for (Board::CellPosition p : Board::bigBoard())
        if (std::any_of(xs.begin(), xs.end(), [p](Board::CellPosition x) { return Board::cellId(p, x); }))
            out.push_back(p);
    return out;
}

// cells less allTiles, as ordered sets.
inline Board::Positions emptyCells(const Board::BoardState& bs) {
    const Board::Positions& cs = Board::cells();
    const Board::Positions all = Board::allTiles(bs);
    const std::set<Board::CellPosition> cellSet(cs.begin(), cs.end());
    const std::set<Board::CellPosition> tileSet(all.begin(), all.end());
    Board::Positions out;
    std::set_difference(cellSet.begin(), cellSet.end(), tileSet.begin(), tileSet.end(), std::back_inserter(out));
    return out;
}

// |verticesOf2| - |edgesOf2| + distinct positions.
inline int eulerChar(const Board::Positions& xs) {
    const std::set<Board::CellPosition> distinct(xs.begin(), xs.end());
    return static_cast<int>(Board::verticesOf2(xs).size()) - static_cast<int>(Board::edgesOf2(xs).size()) +
           static_cast<int>(distinct.size());
}

}  // namespace Literal
