// Tiles, the board state, placing tiles, and the text forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "BoardTesting.h"

using namespace Board;
using namespace BoardTesting;

TEST(BoardTiles, NonAndEquality) {
    EXPECT_EQ(non(RED), BLUE);
    EXPECT_EQ(non(BLUE), RED);
    EXPECT_TRUE(RED == RED);
    EXPECT_FALSE(RED == BLUE);
    EXPECT_TRUE(RED != BLUE);
}

TEST(BoardTiles, StartBoardStateIsEmpty) {
    EXPECT_TRUE(redTiles(startBoardState()).empty());
    EXPECT_TRUE(blueTiles(startBoardState()).empty());
    // No tiles is not finished, as the number of entries has to equal the number of cells.
    EXPECT_FALSE(isFinished(startBoardState()));
}

// Each position is placed on an empty board once per colour, so the list of the other colour must
// stay empty.
TEST(BoardTiles, PutTileStoresTheRepresentative) {
    // Every board position, and a few off the board, which go to their partner.
    Positions ps = bigBoard();
    ps.insert(ps.end(), {P(0, 3), P(0, 0), P(N + 1, 2), P(3, N + 1)});
    for (CellPosition p : ps) {
        // The reference for the stored position. On the board that is the later of the pair, or
        // the position itself for an inner cell. Off the board the partner is stored whether or
        // not the position counts as border: (0,0) is kept as (N+1,N+1).
        const CellPosition stored = onBoard(p) ? representative(p) : partner(p);
        const BoardState red = putTile(RED, p, startBoardState());
        EXPECT_EQ(red.redTiles, Positions{stored}) << show(p);
        EXPECT_TRUE(red.blueTiles.empty());
        const BoardState blue = putTile(BLUE, p, startBoardState());
        EXPECT_TRUE(blue.redTiles.empty());
        EXPECT_EQ(blue.blueTiles, Positions{stored}) << show(p);
    }
}

TEST(BoardTiles, PutTileCases) {
    struct Case {
        CellPosition p, stored;
    };
    // With m the middle: (1, m) and (m, 1) go to their partners, on odd and even sides alike.
    const Coord m = (N + 1) / 2;
    // On side 5, m is 3 and (1,3) goes to (5,3), in the same column; on side 6, m is also 3 but
    // (1,3) goes to (6,4), in the next column. (m,m) is an inner cell and stays where it is.
    const Case cases[] = {
        {P(1, 2), P(N, N - 1)}, {P(N, N - 1), P(N, N - 1)}, {P(1, 1), P(N, N)},     {P(N, N), P(N, N)},
        {P(N, 1), P(1, N)},     {P(1, N), P(1, N)},         {P(3, 1), P(N - 2, N)}, {P(3, 3), P(3, 3)},
        {P(2, 2), P(2, 2)},     {P(0, 0), P(N + 1, N + 1)}, {P(1, m), P(N, N + 1 - m)}, {P(m, 1), P(N + 1 - m, N)},
        {P(m, m), P(m, m)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(putTile(RED, c.p, startBoardState()).redTiles, Positions{c.stored}) << show(c.p);
        EXPECT_EQ(putTile(BLUE, c.p, startBoardState()).blueTiles, Positions{c.stored}) << show(c.p);
    }
}

// putTile returns a new state and leaves its argument alone, so each state below can be checked
// after later moves. The newest tile is at the front of its list.
TEST(BoardTiles, PutTileAddsInFrontAndLeavesTheOtherList) {
    const BoardState a = putTile(RED, P(1, 2), startBoardState());
    EXPECT_EQ(a.redTiles, Positions{P(N, N - 1)});
    EXPECT_TRUE(a.blueTiles.empty());
    const BoardState b = putTile(BLUE, P(3, 3), a);
    EXPECT_EQ(b.redTiles, Positions{P(N, N - 1)});
    EXPECT_EQ(b.blueTiles, Positions{P(3, 3)});
    const BoardState c = putTile(RED, P(2, 2), b);
    // The extra brackets are needed because the preprocessor does not treat braces as grouping:
    // the comma between the two positions would otherwise split the macro argument.
    EXPECT_EQ(c.redTiles, (Positions{P(2, 2), P(N, N - 1)}));
    EXPECT_EQ(c.blueTiles, Positions{P(3, 3)});
    // An occupied cell is not refused: the position is added again.
    const BoardState d = putTile(BLUE, P(N, N - 1), c);
    // The cell (N,N-1) is now in both lists. Callers that must not play on an occupied cell have
    // to ask isAvailable first.
    EXPECT_EQ(d.redTiles, c.redTiles);
    EXPECT_EQ(d.blueTiles, (Positions{P(N, N - 1), P(3, 3)}));
    // The earlier values are unchanged.
    EXPECT_EQ(a.redTiles, Positions{P(N, N - 1)});
    EXPECT_TRUE(a.blueTiles.empty());
}

TEST(BoardTiles, AllTilesIsRedThenBlue) {
    const BoardState bs{{P(3, 3), P(2, 2)}, {P(4, 4)}};
    // The order inside each list is kept, so the result is neither sorted nor in order of play.
    EXPECT_EQ(allTiles(bs), (Positions{P(3, 3), P(2, 2), P(4, 4)}));
    EXPECT_EQ(allTiles(BoardState{{}, {P(4, 4), P(2, 3)}}), (Positions{P(4, 4), P(2, 3)}));
    EXPECT_TRUE(allTiles(startBoardState()).empty());
}

TEST(BoardTiles, IsAvailableOffTheBoard) {
    // (1,0) and (1,N+1) count as border for isOnBorder, so being on the board has to be tested
    // separately, even with no tiles placed.
    for (CellPosition p : {P(0, 1), P(1, 0), P(N + 1, 1), P(1, N + 1), P(0, 0), P(N + 1, N + 1)})
        EXPECT_FALSE(isAvailable(p, startBoardState())) << show(p);
    for (CellPosition p : bigBoard()) EXPECT_TRUE(isAvailable(p, startBoardState())) << show(p);
}

TEST(BoardTiles, IsAvailableTestsTheWholeCell) {
    // Stored as (N,N-1), yet both names of the cell must be refused afterwards.
    const BoardState red = putTile(RED, P(1, 2), startBoardState());
    EXPECT_FALSE(isAvailable(P(1, 2), red));
    EXPECT_FALSE(isAvailable(P(N, N - 1), red));
    EXPECT_TRUE(isAvailable(P(2, 2), red));
    // A tile in the blue list, stored under the position of its pair that is not the representative.
    const BoardState bs{{P(3, 3)}, {P(5, 1)}};
    EXPECT_FALSE(isAvailable(P(3, 3), bs));
    EXPECT_FALSE(isAvailable(P(5, 1), bs));
    // (N-4,N) is the partner of (5,1), so it is taken although only (5,1) is in the list. The
    // lookup has to compare cells and not just search for the representative.
    EXPECT_FALSE(isAvailable(P(N - 4, N), bs));
    EXPECT_TRUE(isAvailable(P(4, 1), bs));
    // The partner of an inner position is another cell.
    EXPECT_TRUE(isAvailable(P(N - 1, N - 1), BoardState{{P(2, 2)}, {}}));
}

// Finished means that the red and blue entries together number exactly as many as cells; neither
// repeats nor positions off the board are looked at. In the last check cells().size() - 1 copies
// of (2,2) and one (0,0) are enough.
TEST(BoardTiles, IsFinishedCountsEntries) {
    // A whole game, alternately red and blue, in the order of cells.
    BoardState bs = startBoardState();
    Tile turn = RED;
    for (CellPosition p : cells()) {
        // Checked before each move, so the state may become finished only with the last tile.
        EXPECT_FALSE(isFinished(bs));
        ASSERT_TRUE(isAvailable(p, bs)) << show(p);
        bs = putTile(turn, p, bs);
        turn = non(turn);
    }
    EXPECT_TRUE(isFinished(bs));
    EXPECT_TRUE(emptyCells(bs).empty());
    // Red begins and so takes the odd cell: on side 5, 17 cells give red 9 and blue 8; on side 6,
    // 26 cells give 13 each.
    EXPECT_EQ(bs.redTiles.size(), (cells().size() + 1) / 2);
    // Goes over bigBoard and not cells, so the names that are never stored must be refused as
    // well.
    for (CellPosition p : bigBoard()) EXPECT_FALSE(isAvailable(p, bs)) << show(p);
    // One entry more is not finished: the test is for equality.
    EXPECT_FALSE(isFinished(putTile(RED, P(2, 2), bs)));
    // Only the count matters, not which cells the entries name.
    EXPECT_TRUE(isFinished(BoardState{Positions(cells().size() - 1, P(2, 2)), {P(0, 0)}}));
}

TEST(BoardTiles, EmptyCellsIsAscending) {
    // Sorted copy of cells: cells runs column by column, whereas ascending order goes row by row.
    Positions ascending = cells();
    std::sort(ascending.begin(), ascending.end());
    EXPECT_EQ(emptyCells(startBoardState()), ascending);
    // Rows worked out by tests/board/golden_rows.py: the entries up to (2,2),
    // which begin with the representatives of row 1, and those of row N, last.
    struct Row {
        Coord side;
        Positions first, last;
    };
    // Rows 1 and N share N representatives. On even sides each has half; on odd sides row N has
    // one more, because the middle position of row 1 gives way to its partner: (5,3) on side 5.
    const Row rows[] = {
        {5, {P(1, 4), P(1, 5), P(2, 2), P(2, 3), P(2, 4), P(2, 5), P(3, 2)}, {P(5, 3), P(5, 4), P(5, 5)}},
        {6, {P(1, 4), P(1, 5), P(1, 6), P(2, 2)}, {P(6, 4), P(6, 5), P(6, 6)}},
        {7, {P(1, 5), P(1, 6), P(1, 7), P(2, 2)}, {P(7, 4), P(7, 5), P(7, 6), P(7, 7)}},
        {8, {P(1, 5), P(1, 6), P(1, 7), P(1, 8), P(2, 2)}, {P(8, 5), P(8, 6), P(8, 7), P(8, 8)}},
        {9, {P(1, 6), P(1, 7), P(1, 8), P(1, 9), P(2, 2)}, {P(9, 5), P(9, 6), P(9, 7), P(9, 8), P(9, 9)}},
        {10,
         {P(1, 6), P(1, 7), P(1, 8), P(1, 9), P(1, 10), P(2, 2)},
         {P(10, 6), P(10, 7), P(10, 8), P(10, 9), P(10, 10)}},
    };
    const Row& row = rowOfThisSide(rows);
    const Positions e = emptyCells(startBoardState());
    // With at least this many entries the two ranges lie inside the list and do not overlap.
    ASSERT_GE(e.size(), row.first.size() + row.last.size());
    EXPECT_EQ(Positions(e.begin(), e.begin() + static_cast<std::ptrdiff_t>(row.first.size())), row.first);
    EXPECT_EQ(Positions(e.end() - static_cast<std::ptrdiff_t>(row.last.size()), e.end()), row.last);
}

// emptyCells takes out a cell only if its representative itself is in one of the lists. That
// differs from isAvailable, which compares whole cells: with (1,2) stored as it stands, (N,N-1) is
// still listed as empty but is not available. Tiles placed on the board through putTile are stored
// as representatives, so the two agree for them.
TEST(BoardTiles, EmptyCellsRemovesOnlyRepresentativesOfTheTiles) {
    Positions ascending = cells();
    std::sort(ascending.begin(), ascending.end());
    // Builds the expected list by filtering the sorted cells, which keeps them ascending.
    auto without = [&ascending](std::initializer_list<CellPosition> gone) {
        Positions out;
        for (CellPosition p : ascending)
            if (std::find(gone.begin(), gone.end(), p) == gone.end()) out.push_back(p);
        return out;
    };
    // Repeats, positions that are not representatives and positions off the board take nothing out.
    EXPECT_EQ(emptyCells(BoardState{{P(3, 3), P(3, 3)}, {P(N, N), P(3, 3)}}), without({P(3, 3), P(N, N)}));
    EXPECT_EQ(emptyCells(BoardState{{P(1, 2), P(1, 1)}, {P(0, 0), P(N + 1, 2)}}), ascending);
    // Blue names one cell twice here, and only the representative (N,N-1) takes it out.
    EXPECT_EQ(emptyCells(BoardState{{}, {P(N, N - 1), P(1, 2)}}), without({P(N, N - 1)}));
}

TEST(BoardText, Tiles) {
    EXPECT_EQ(show(RED), "RED");
    EXPECT_EQ(show(BLUE), "BLUE");
    // The second argument adds brackets to a board state from 11 on, but a tile is a single word
    // and stays bare.
    EXPECT_EQ(show(RED, 11), "RED");
    EXPECT_EQ(show(BLUE, 11), "BLUE");
    EXPECT_EQ(show(std::vector<Tile>{}), "[]");
    EXPECT_EQ(show(std::vector<Tile>{RED, BLUE}), "[RED,BLUE]");
    EXPECT_EQ(show(std::vector<Tile>{RED, BLUE}).size(), 10u);
    EXPECT_EQ(show(std::vector<Tile>{BLUE, BLUE, RED}), "[BLUE,BLUE,RED]");
}

// Negative numbers get no brackets of their own, and there is no space after the commas, neither
// within a position nor between positions.
TEST(BoardText, Positions) {
    EXPECT_EQ(show(P(9, 8)), "(9,8)");
    EXPECT_EQ(show(P(10, 10)), "(10,10)");
    EXPECT_EQ(show(P(-1, 0)), "(-1,0)");
    EXPECT_EQ(show(P(0, -12)), "(0,-12)");
    EXPECT_EQ(show(Positions{}), "[]");
    EXPECT_EQ(show(Positions{P(9, 8), P(3, 3)}), "[(9,8),(3,3)]");
    EXPECT_EQ(show(Positions{P(9, 8), P(3, 3)}).size(), 13u);
    EXPECT_EQ(show(Positions{P(1, 9)}).size(), 7u);
}

TEST(BoardText, BoardStates) {
    const std::string start = "BoardState {redTiles = [], blueTiles = []}";
    EXPECT_EQ(show(startBoardState()), start);
    EXPECT_EQ(show(startBoardState()).size(), 42u);
    EXPECT_EQ(show(startBoardState(), 0), start);
    EXPECT_EQ(show(startBoardState(), 10), start);
    // The limit lies between 10 and 11: up to 10 the text is plain, from 11 on it is wrapped in
    // one pair of brackets, which takes the length from 42 to 44.
    EXPECT_EQ(show(startBoardState(), 11), "(" + start + ")");
    EXPECT_EQ(show(startBoardState(), 11).size(), 44u);
    EXPECT_EQ(show(startBoardState(), 12), "(" + start + ")");

    const BoardState bs{{P(9, 8), P(3, 3)}, {P(1, 9)}};
    EXPECT_EQ(show(bs), "BoardState {redTiles = [(9,8),(3,3)], blueTiles = [(1,9)]}");
    EXPECT_EQ(show(bs, 11), "(BoardState {redTiles = [(9,8),(3,3)], blueTiles = [(1,9)]})");

    EXPECT_EQ(show(std::vector<BoardState>{}), "[]");
    // Inside a list each state is written without the outer brackets, and a bare comma separates
    // them, unlike the comma and space between the two fields.
    EXPECT_EQ(show(std::vector<BoardState>{startBoardState(), bs}),
              "[" + start + ",BoardState {redTiles = [(9,8),(3,3)], blueTiles = [(1,9)]}]");
}
