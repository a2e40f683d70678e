// Positions, the glued border, representatives and the cell lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <type_traits>

#include "BoardTesting.h"

using namespace Board;
using namespace BoardTesting;

namespace {

// Tests the board's position functions for sides 5 to 10, one side per build: the column-by-column
// board order, the gluing of opposite border positions into one cell, and the lists built on both.
// Expected values come from hand-written tables holding rows for several sides, out of which
// rowOfThisSide or rowsOfThisSide picks those of the side under test, or from cases written in
// terms of N. The tests share no mutable state and can run in any order. They lean on one another
// in meaning, though: cells must agree with representative, with the glued pairs that cellId2
// reports, and with what addIdenticals and dropIdenticals make of the full board.
struct SideSizes {
    Coord side;
    std::size_t positions, border, gluedPairs, cellCount;
};

// For side N the columns hold N*N, 4N-4, 2N-2 and the first less the third. Side 5 gives 25
// positions, 16 on the border, 8 pairs and 25 - 8 = 17 cells. A new side needs a row here and in
// the other tables keyed by side.
constexpr SideSizes sideSizes[] = {
    {5, 25, 16, 8, 17},  {6, 36, 20, 10, 26}, {7, 49, 24, 12, 37},
    {8, 64, 28, 14, 50}, {9, 81, 32, 16, 65}, {10, 100, 36, 18, 82},
};

// The positions that are not representatives, in board order, per side:
// the whole of column 1, then these.
Positions nonRepresentatives() {
    struct Row {
        Coord side;
        Positions rest;
    };
    // Each row holds N-2 positions, walking inwards from column 2 and stopping where the partner
    // comes earlier in board order. On side 5, (1,3) is listed because its partner (5,3) comes
    // later in the same column, while (1,4) is not, its partner (5,2) being in an earlier column.
    const Row table[] = {
        {5, {P(1, 2), P(5, 2), P(1, 3)}},
        {6, {P(1, 2), P(6, 2), P(1, 3), P(6, 3)}},
        {7, {P(1, 2), P(7, 2), P(1, 3), P(7, 3), P(1, 4)}},
        {8, {P(1, 2), P(8, 2), P(1, 3), P(8, 3), P(1, 4), P(8, 4)}},
        {9, {P(1, 2), P(9, 2), P(1, 3), P(9, 3), P(1, 4), P(9, 4), P(1, 5)}},
        {10, {P(1, 2), P(10, 2), P(1, 3), P(10, 3), P(1, 4), P(10, 4), P(1, 5), P(10, 5)}},
    };
    Positions ps;
    for (Coord r = 1; r <= N; ++r) ps.push_back(P(r, 1));
    const Positions& rest = rowOfThisSide(table).rest;
    ps.insert(ps.end(), rest.begin(), rest.end());
    return ps;
}

}  // namespace

// The side this test program is built for, as its build hands it in, not
// through the core's constants.
TEST(BoardPositions, BoardSizeIsTheBuildSide) {
    EXPECT_EQ(boardSize, TESSARY_TEST_SIDE);
    // Checked while compiling, so a changed coordinate type stops the build instead of failing a
    // test. The type has to be signed, as the tests below use rows and columns of 0 and less.
    static_assert(std::is_same_v<decltype(CellPosition::row), std::int64_t>);
}

TEST(BoardPositions, SizesOfTheSide) {
    const SideSizes& s = rowOfThisSide(sideSizes);
    EXPECT_EQ(bigBoard().size(), s.positions);
    // count_if returns a signed count; the cast keeps the comparison with the unsigned table value
    // free of mixed signs.
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(bigBoard().begin(), bigBoard().end(), isOnBorder)), s.border);
    EXPECT_EQ(cells().size(), s.cellCount);
    // Each glued pair gives up exactly one of its two positions, so the difference between the
    // lists is the number of pairs.
    EXPECT_EQ(bigBoard().size() - cells().size(), s.gluedPairs);
}

TEST(BoardPositions, BigBoardIsInBoardOrder) {
    const Positions& bb = bigBoard();
    // Asserted rather than expected, because the fixed indexes below would read past the end of a
    // shorter list.
    ASSERT_EQ(bb.size(), static_cast<std::size_t>(N * N));
    EXPECT_EQ(bb[0], P(1, 1));
    EXPECT_EQ(bb[1], P(2, 1));
    EXPECT_EQ(bb[2], P(3, 1));
    // Rows run fastest: index N-1 ends column 1 and index N starts column 2. On side 5, (5,1) is
    // at 4 and (1,2) at 5.
    EXPECT_EQ(bb[static_cast<std::size_t>(N - 1)], P(N, 1));
    EXPECT_EQ(bb[static_cast<std::size_t>(N)], P(1, 2));
    EXPECT_EQ(bb.back(), P(N, N));
    // boardIndex must be the exact inverse of the list, counting from 0.
    for (std::size_t k = 0; k < bb.size(); ++k) EXPECT_EQ(boardIndex(bb[k]), k) << show(bb[k]);
    // Board order is not ascending order.
    EXPECT_LT(P(1, 2), P(2, 1));
}

TEST(BoardPositions, CellsIsBigBoardLessTheNonRepresentatives) {
    const Positions dropped = nonRepresentatives();
    // Column 1 gives N positions and the table N-2 more, so on side 7 this is 7 + 5 = 12. It
    // catches a table row with a missing or surplus entry before the lists are compared.
    ASSERT_EQ(dropped.size(), static_cast<std::size_t>(2 * N - 2));
    Positions expected;
    for (CellPosition p : bigBoard())
        if (std::find(dropped.begin(), dropped.end(), p) == dropped.end()) expected.push_back(p);
    // Vectors compare element by element, so this fixes the order of cells as well as its
    // contents.
    EXPECT_EQ(cells(), expected);
    // The same positions read as "the later of each glued pair in board order".
    Positions reps;
    // An interior position represents itself and stays; of a border pair only one member passes
    // this test.
    for (CellPosition p : bigBoard())
        if (representative(p) == p) reps.push_back(p);
    EXPECT_EQ(cells(), reps);
}

// Rows worked out by tests/board/golden_rows.py: the first N-1 entries of
// cells (all of them on side 5), its last N (column N), and its border
// positions, where odd and even sides part in rows 1 and N.
TEST(BoardPositions, CellsGoldenLists) {
    struct Row {
        Coord side;
        Positions first, last, border;
    };
    const Row rows[] = {
        {5,
         {P(2, 2), P(3, 2), P(4, 2), P(2, 3), P(3, 3), P(4, 3), P(5, 3), P(1, 4), P(2, 4), P(3, 4), P(4, 4), P(5, 4),
          P(1, 5), P(2, 5), P(3, 5), P(4, 5), P(5, 5)},
         {P(1, 5), P(2, 5), P(3, 5), P(4, 5), P(5, 5)},
         {P(5, 3), P(1, 4), P(5, 4), P(1, 5), P(2, 5), P(3, 5), P(4, 5), P(5, 5)}},
        {6,
         {P(2, 2), P(3, 2), P(4, 2), P(5, 2), P(2, 3)},
         {P(1, 6), P(2, 6), P(3, 6), P(4, 6), P(5, 6), P(6, 6)},
         {P(1, 4), P(6, 4), P(1, 5), P(6, 5), P(1, 6), P(2, 6), P(3, 6), P(4, 6), P(5, 6), P(6, 6)}},
        {7,
         {P(2, 2), P(3, 2), P(4, 2), P(5, 2), P(6, 2), P(2, 3)},
         {P(1, 7), P(2, 7), P(3, 7), P(4, 7), P(5, 7), P(6, 7), P(7, 7)},
         {P(7, 4), P(1, 5), P(7, 5), P(1, 6), P(7, 6), P(1, 7), P(2, 7), P(3, 7), P(4, 7), P(5, 7), P(6, 7), P(7, 7)}},
        {8,
         {P(2, 2), P(3, 2), P(4, 2), P(5, 2), P(6, 2), P(7, 2), P(2, 3)},
         {P(1, 8), P(2, 8), P(3, 8), P(4, 8), P(5, 8), P(6, 8), P(7, 8), P(8, 8)},
         {P(1, 5), P(8, 5), P(1, 6), P(8, 6), P(1, 7), P(8, 7), P(1, 8), P(2, 8), P(3, 8), P(4, 8), P(5, 8), P(6, 8),
          P(7, 8), P(8, 8)}},
        {9,
         {P(2, 2), P(3, 2), P(4, 2), P(5, 2), P(6, 2), P(7, 2), P(8, 2), P(2, 3)},
         {P(1, 9), P(2, 9), P(3, 9), P(4, 9), P(5, 9), P(6, 9), P(7, 9), P(8, 9), P(9, 9)},
         {P(9, 5), P(1, 6), P(9, 6), P(1, 7), P(9, 7), P(1, 8), P(9, 8), P(1, 9), P(2, 9), P(3, 9), P(4, 9), P(5, 9),
          P(6, 9), P(7, 9), P(8, 9), P(9, 9)}},
        {10,
         {P(2, 2), P(3, 2), P(4, 2), P(5, 2), P(6, 2), P(7, 2), P(8, 2), P(9, 2), P(2, 3)},
         {P(1, 10), P(2, 10), P(3, 10), P(4, 10), P(5, 10), P(6, 10), P(7, 10), P(8, 10), P(9, 10), P(10, 10)},
         {P(1, 6), P(10, 6), P(1, 7), P(10, 7), P(1, 8), P(10, 8), P(1, 9), P(10, 9), P(1, 10), P(2, 10), P(3, 10),
          P(4, 10), P(5, 10), P(6, 10), P(7, 10), P(8, 10), P(9, 10), P(10, 10)}},
    };
    const Row& row = rowOfThisSide(rows);
    const Positions& cs = cells();
    // The two size checks protect the iterator arithmetic below, which is undefined once it steps
    // outside the list.
    ASSERT_GE(cs.size(), row.first.size());
    ASSERT_GE(cs.size(), row.last.size());
    EXPECT_EQ(Positions(cs.begin(), cs.begin() + static_cast<std::ptrdiff_t>(row.first.size())), row.first);
    // The list ends with the whole of column N, since those positions come later in board order
    // than their partners in column 1.
    EXPECT_EQ(Positions(cs.end() - static_cast<std::ptrdiff_t>(row.last.size()), cs.end()), row.last);
    Positions border;
    // copy_if keeps the order of cells, so the comparison also checks the order of the border
    // positions. There is one per glued pair, 2N-2 in all: 10 on side 6.
    std::copy_if(cs.begin(), cs.end(), std::back_inserter(border), isOnBorder);
    EXPECT_EQ(border, row.border);
}

// The later of each pair in board order: the one in cells, and the one a tile
// is stored under. Rows worked out by
// tests/board/golden_rows.py: the corners, (1,2), and the middle of row 1
// and of column 1, one pair on odd sides and two on even ones.
TEST(BoardPositions, RepresentativeOfAGluedPair) {
    struct Case {
        Coord side;
        CellPosition a, b, rep;
    };
    const Case cases[] = {
        {5, P(1, 1), P(5, 5), P(5, 5)},     {5, P(5, 1), P(1, 5), P(1, 5)},     {5, P(1, 2), P(5, 4), P(5, 4)},
        {5, P(1, 3), P(5, 3), P(5, 3)},     {5, P(3, 1), P(3, 5), P(3, 5)},     {5, P(1, 4), P(5, 2), P(1, 4)},
        {6, P(1, 1), P(6, 6), P(6, 6)},     {6, P(6, 1), P(1, 6), P(1, 6)},     {6, P(1, 2), P(6, 5), P(6, 5)},
        {6, P(1, 3), P(6, 4), P(6, 4)},     {6, P(1, 4), P(6, 3), P(1, 4)},     {6, P(3, 1), P(4, 6), P(4, 6)},
        {6, P(4, 1), P(3, 6), P(3, 6)},
        {7, P(1, 1), P(7, 7), P(7, 7)},     {7, P(7, 1), P(1, 7), P(1, 7)},     {7, P(1, 2), P(7, 6), P(7, 6)},
        {7, P(1, 4), P(7, 4), P(7, 4)},     {7, P(4, 1), P(4, 7), P(4, 7)},
        {8, P(1, 1), P(8, 8), P(8, 8)},     {8, P(8, 1), P(1, 8), P(1, 8)},     {8, P(1, 2), P(8, 7), P(8, 7)},
        {8, P(1, 4), P(8, 5), P(8, 5)},     {8, P(1, 5), P(8, 4), P(1, 5)},     {8, P(4, 1), P(5, 8), P(5, 8)},
        {8, P(5, 1), P(4, 8), P(4, 8)},
        {9, P(1, 1), P(9, 9), P(9, 9)},     {9, P(9, 1), P(1, 9), P(1, 9)},     {9, P(1, 2), P(9, 8), P(9, 8)},
        {9, P(1, 5), P(9, 5), P(9, 5)},     {9, P(5, 1), P(5, 9), P(5, 9)},
        {10, P(1, 1), P(10, 10), P(10, 10)}, {10, P(10, 1), P(1, 10), P(1, 10)}, {10, P(1, 2), P(10, 9), P(10, 9)},
        {10, P(1, 5), P(10, 6), P(10, 6)},  {10, P(1, 6), P(10, 5), P(1, 6)},   {10, P(5, 1), P(6, 10), P(6, 10)},
        {10, P(6, 1), P(5, 10), P(5, 10)},
    };
    for (const Case& c : rowsOfThisSide(cases)) {
        // Makes sure the table row really names a glued pair before its representative is judged.
        // A failure ends the whole test, not just this case.
        ASSERT_TRUE(cellId2(c.a, c.b)) << show(c.a) << " " << show(c.b);
        const bool aIn = std::find(cells().begin(), cells().end(), c.a) != cells().end();
        const bool bIn = std::find(cells().begin(), cells().end(), c.b) != cells().end();
        // Together with the next check this says that exactly one of the two positions is in
        // cells, namely the representative.
        EXPECT_EQ(aIn, c.a == c.rep) << show(c.a);
        EXPECT_EQ(bIn, c.b == c.rep) << show(c.b);
        // Each call begins from a new start state, so the red list must hold this one tile and
        // nothing else. On side 5 a tile put on (1,2) or on (5,4) is stored as (5,4) both times.
        EXPECT_EQ(putTile(RED, c.a, startBoardState()).redTiles, Positions{c.rep}) << show(c.a);
        EXPECT_EQ(putTile(RED, c.b, startBoardState()).redTiles, Positions{c.rep}) << show(c.b);
    }
}

TEST(BoardPositions, IsOnBorder) {
    struct Case {
        CellPosition p;
        bool border;
    };
    // The middle of each side and of the board; the centre itself on odd sides.
    const Coord m = (N + 1) / 2;
    // The off-board cases show that only a row or column equal to 1 or N counts, with no range
    // check: (1,0) and (N+1,N) are on the border, (0,0) and (2,N+1) are not.
    const Case cases[] = {
        {P(1, 1), true},     {P(1, N), true},  {P(N, 1), true},     {P(N, N), true},     {P(1, 3), true},
        {P(3, 1), true},     {P(N, 3), true},  {P(3, N), true},     {P(2, 2), false},    {P(N - 1, N - 1), false},
        {P(1, 0), true},     {P(0, 0), false}, {P(0, N + 1), false}, {P(N + 1, N), true}, {P(2, N + 1), false},
        {P(1, m), true},     {P(N, m), true},  {P(m, 1), true},     {P(m, N), true},     {P(m, m), false},
    };
    for (const Case& c : cases) EXPECT_EQ(isOnBorder(c.p), c.border) << show(c.p);
}

TEST(BoardPositions, PartnerReflectsThroughTheCentre) {
    for (CellPosition p : boardAndRing()) {
        const CellPosition q = partner(p);
        EXPECT_EQ(q, P(N + 1 - p.row, N + 1 - p.column));
        EXPECT_EQ(partner(q), p);
        // The reflection swaps 1 with N, so border positions map to border positions. The CellId2
        // test relies on this when it tests only one of the two for the border.
        EXPECT_EQ(isOnBorder(q), isOnBorder(p)) << show(p);
        EXPECT_EQ(onBoard(q), onBoard(p)) << show(p);
        // Only the centre of an odd board is its own partner; an even board has none.
        EXPECT_EQ(q == p, 2 * p.row == N + 1 && 2 * p.column == N + 1) << show(p);
    }
    EXPECT_EQ(partner(P(1, 1)), P(N, N));
    EXPECT_EQ(partner(P(1, N)), P(N, 1));
    // Far outside the board the formula still holds without clamping: N+1 - (N+3) = -2.
    EXPECT_EQ(partner(P(0, N + 3)), P(N + 1, -2));
}

TEST(BoardPositions, CellId2HoldsExactlyForABorderPositionAndItsPartner) {
    // Over the board and the ring around it, so that positions off the board are judged by the same rule.
    const Positions ps = boardAndRing();
    for (CellPosition a : ps)
        for (CellPosition b : ps) {
            // Being partners is not enough: (2,2) and (N-1,N-1) reflect into each other but are
            // interior, so they stay separate cells.
            const bool glued = isOnBorder(a) && b == partner(a);
            ASSERT_EQ(cellId2(a, b), glued) << show(a) << " " << show(b);
            ASSERT_EQ(cellId(a, b), a == b || glued) << show(a) << " " << show(b);
        }
    // The one position that is its own partner, the centre of an odd board, is not on the border,
    // so cellId2 never holds for a position and itself. cellId does, through equality.
    for (CellPosition p : ps) EXPECT_FALSE(cellId2(p, p)) << show(p);
}

TEST(BoardPositions, CellIdCases) {
    struct Case {
        CellPosition a, b;
        bool same;
    };
    const Coord m = (N + 1) / 2;
    // The four corners make two cells, joined diagonally: (1,1) goes with (N,N) but not with
    // (N,1).
    const Case cases[] = {
        {P(1, 1), P(N, N), true},         {P(1, N), P(N, 1), true},          {P(1, 2), P(N, N - 1), true},
        {P(N, N - 1), P(1, 2), true},     {P(2, 1), P(N - 1, N), true},      {P(N - 1, N), P(2, 1), true},
        {P(3, 3), P(3, 3), true},         {P(1, 1), P(N, 1), false},         {P(2, 2), P(N - 1, N - 1), false},
        {P(1, 2), P(N, 2), false},        {P(1, 0), P(N, N + 1), true},      {P(0, 0), P(N + 1, N + 1), false},
        {P(0, 1), P(N + 1, N), true},     {P(1, 2), P(N - 1, N - 1), false}, {P(1, m), P(N, N + 1 - m), true},
        {P(m, 1), P(N + 1 - m, N), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cellId(c.a, c.b), c.same) << show(c.a) << " " << show(c.b);
        // Both orders are checked because sameness of cells must be symmetric.
        EXPECT_EQ(cellId(c.b, c.a), c.same) << show(c.b) << " " << show(c.a);
    }
}

TEST(BoardPositions, AddIdenticalsCases) {
    struct Case {
        Positions xs, expected;
    };
    // The result comes out in board order, without duplicates and without positions off the board,
    // whatever the order of the input. In the fifth case (0,3) vanishes, and (N,1) brings in
    // (1,N), which lands last. A pair such as (1,0) and (N,N+1) is glued yet yields nothing, both
    // being off the board.
    const Case cases[] = {
        {{}, {}},
        {{P(1, 2)}, {P(1, 2), P(N, N - 1)}},
        {{P(N, N - 1)}, {P(1, 2), P(N, N - 1)}},
        {{P(1, 1)}, {P(1, 1), P(N, N)}},
        {{P(N, 1), P(3, 3), P(0, 3)}, {P(N, 1), P(3, 3), P(1, N)}},
        {{P(3, 3), P(3, 3)}, {P(3, 3)}},
        {{P(0, 0), P(N + 1, N + 1), P(1, 0), P(N, N + 1)}, {}},
        {{P(N, N), P(3, 2), P(1, 1)}, {P(1, 1), P(3, 2), P(N, N)}},
        {{P(N, 1), P((N + 1) / 2, (N + 1) / 2), P(0, 3)}, {P(N, 1), P((N + 1) / 2, (N + 1) / 2), P(1, N)}},
    };
    for (const Case& c : cases) EXPECT_EQ(addIdenticals(c.xs), c.expected) << show(c.xs);
    // Adding the partners back to one position per cell restores the full board: 17 + 8 = 25 on
    // side 5.
    EXPECT_EQ(addIdenticals(cells()), bigBoard());
    EXPECT_EQ(addIdenticals(bigBoard()), bigBoard());
}

TEST(BoardPositions, DropIdenticalsKeepsTheLastOfEachCell) {
    struct Case {
        Positions xs, expected;
    };
    // Unlike addIdenticals, this keeps the input's order and positions off the board. In the fifth
    // case (1,2) and (N,N-1) are one cell, so only the final (1,2) survives, after (3,3). (0,0)
    // and (N+1,N+1) are not glued, so both stay.
    const Case cases[] = {
        {{}, {}},
        {{P(2, 2), P(3, 3), P(2, 2)}, {P(3, 3), P(2, 2)}},
        {{P(N, N), P(1, 1)}, {P(1, 1)}},
        {{P(1, 1), P(N, N)}, {P(N, N)}},
        {{P(1, 2), P(3, 3), P(N, N - 1), P(1, 2)}, {P(3, 3), P(1, 2)}},
        {{P(1, 0), P(N, N + 1)}, {P(N, N + 1)}},
        {{P(0, 0), P(N + 1, N + 1)}, {P(0, 0), P(N + 1, N + 1)}},
    };
    for (const Case& c : cases) EXPECT_EQ(dropIdenticals(c.xs), c.expected) << show(c.xs);
    // In board order the last position of a cell is its representative, which is why keeping the
    // last gives cells, already in order.
    EXPECT_EQ(dropIdenticals(bigBoard()), cells());
}

TEST(BoardPositions, Comparisons) {
    EXPECT_TRUE(P(2, 3) == P(2, 3));
    EXPECT_FALSE(P(2, 3) == P(3, 2));
    // The row decides first and the column only breaks ties, unlike board order. These literals
    // need not lie on the board, so they hold for any side.
    EXPECT_TRUE(P(1, 9) < P(2, 1));
    EXPECT_TRUE(P(2, 1) < P(2, 2));
    EXPECT_TRUE(P(-1, 5) < P(0, 0));
    EXPECT_TRUE(P(3, 3) <= P(3, 3));
    EXPECT_TRUE(P(3, 4) > P(3, 3));
    EXPECT_TRUE(P(4, 0) >= P(3, 9));
    EXPECT_TRUE((P(2, 3) <=> P(2, 3)) == 0);
    EXPECT_TRUE(E(P(1, 1), P(1, 2)) == E(P(1, 1), P(1, 2)));
    // The order of the two positions matters for equality; swapping them gives a different value.
    EXPECT_FALSE(E(P(1, 1), P(1, 2)) == E(P(1, 2), P(1, 1)));
    EXPECT_TRUE(V(P(1, 1), P(1, 2), P(2, 2)) == V(P(1, 1), P(1, 2), P(2, 2)));
    EXPECT_FALSE(V(P(1, 1), P(1, 2), P(2, 2)) == V(P(1, 1), P(2, 1), P(2, 2)));
}
