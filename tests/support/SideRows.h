// Per-side tables of the tests: the rows that belong to this build's side.
// A table without one throws, which fails the test that asked, so that no
// test passes on a side without checking anything there.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Board.h"

namespace SideRows {

template <typename Row, std::size_t K>
std::vector<Row> rowsOfThisSide(const Row (&table)[K]) {
    std::vector<Row> rows;
    std::copy_if(std::begin(table), std::end(table), std::back_inserter(rows),
                 [](const Row& r) { return r.side == Board::boardSize; });
    if (rows.empty()) throw std::logic_error("no rows for side " + std::to_string(Board::boardSize));
    return rows;
}

template <typename Row, std::size_t K>
const Row& rowOfThisSide(const Row (&table)[K]) {
    const Row* row =
        std::find_if(std::begin(table), std::end(table), [](const Row& r) { return r.side == Board::boardSize; });
    if (row == std::end(table)) throw std::logic_error("no row for side " + std::to_string(Board::boardSize));
    return *row;
}

}  // namespace SideRows
