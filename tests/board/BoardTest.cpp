/*
 * Checks the cell count after gluing merges 2 * boardSize - 2 positions.
 */
#include <gtest/gtest.h>

#include "Board.h"

using namespace Board;

TEST(Board, CellCount) { EXPECT_EQ(cells().size(), static_cast<std::size_t>(boardSize * boardSize - 2 * boardSize + 2)); }
