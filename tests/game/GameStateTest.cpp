// The game state's start value and the transitions the key handler is made of.
#include <gtest/gtest.h>

#include "GameTesting.h"

using namespace GameProcess;
using namespace GameTesting;
using Board::BLUE;
using Board::RED;

namespace {

const Phase allPhases[] = {stateStart, stateRunning, stateNotAvailable, stateFinished, stateQuit};

// A game in progress: two red tiles, one blue, BLUE to move, cursor off the start.
GameState midGame(Phase phase = stateRunning) {
    Board::BoardState bs = Board::putTile(RED, {2, 3}, Board::startBoardState());
    bs = Board::putTile(BLUE, {3, 2}, bs);
    bs = Board::putTile(RED, {1, 1}, bs);
    return GameState{bs, {N - 1, 2}, BLUE, phase};
}

}  // namespace

TEST(GameState, StartState) {
    const GameState& gs = startGameState();
    EXPECT_EQ(stateNumber(gs), 0);
    EXPECT_EQ(turn(gs), RED);
    EXPECT_TRUE(Board::redTiles(boardState(gs)).empty());
    EXPECT_TRUE(Board::blueTiles(boardState(gs)).empty());
    EXPECT_EQ(cursorPosition(gs), expectedStart());
    EXPECT_EQ(Cursor::startCursorPosition(), expectedStart());
}

TEST(GameState, PhaseCodes) {
    EXPECT_EQ(stateStart, 0);
    EXPECT_EQ(stateRunning, 1);
    EXPECT_EQ(stateNotAvailable, 2);
    EXPECT_EQ(stateFinished, 3);
    EXPECT_EQ(stateQuit, 5);
}

// The phase follows the board alone, whatever phase came before.
TEST(GameState, IsFinishedStateReadsOnlyTheBoard) {
    const CellPosition last{2, 2};
    const GameState full{Board::putTile(BLUE, last, allCellsBut(last)), {3, 3}, RED, stateStart};
    ASSERT_TRUE(Board::isFinished(full.boardState));
    for (Phase before : allPhases) {
        SCOPED_TRACE(before);
        EXPECT_TRUE(sameState(isFinishedState(withPhase(startGameState(), before)), withPhase(startGameState(), 1)));
        EXPECT_TRUE(sameState(isFinishedState(midGame(before)), midGame(1)));
        EXPECT_TRUE(sameState(isFinishedState(withPhase(full, before)), withPhase(full, 3)));
    }
}

TEST(GameState, TurnChangeOnlyBeforeTheEnd) {
    for (Phase phase : allPhases) {
        SCOPED_TRACE(phase);
        GameState red = midGame(phase);
        red.turn = RED;
        const GameState blue = midGame(phase);
        const bool passes = phase < stateFinished;
        GameState expectedFromRed = red;
        GameState expectedFromBlue = blue;
        if (passes) {
            expectedFromRed.turn = BLUE;
            expectedFromBlue.turn = RED;
        }
        EXPECT_TRUE(sameState(turnChange(red), expectedFromRed));
        EXPECT_TRUE(sameState(turnChange(blue), expectedFromBlue));
    }
}

// The moves change one coordinate by one, keep everything else, and do not
// stop at the border: that is the key handler's job.
TEST(GameState, CursorMovesNeverClamp) {
    struct Case {
        const char* name;
        GameState (*move)(const GameState&);
        CellPosition from;
        CellPosition to;
    };
    const Case cases[] = {
        {"up", cursorUp, {3, 2}, {2, 2}},          {"down", cursorDown, {3, 2}, {4, 2}},
        {"left", cursorLeft, {3, 2}, {3, 1}},      {"right", cursorRight, {3, 2}, {3, 3}},
        {"up", cursorUp, {1, 4}, {0, 4}},          {"left", cursorLeft, {4, 1}, {4, 0}},
        {"down", cursorDown, {N, 1}, {N + 1, 1}},  {"right", cursorRight, {1, N}, {1, N + 1}},
        {"up", cursorUp, {0, 0}, {-1, 0}},         {"right", cursorRight, {N + 1, N + 1}, {N + 1, N + 2}},
    };
    for (const Case& c : cases) {
        for (Phase phase : allPhases) {
            SCOPED_TRACE(testing::Message() << c.name << " from " << Board::show(c.from) << " in phase " << phase);
            EXPECT_TRUE(sameState(c.move(withCursor(midGame(phase), c.from)), withCursor(midGame(phase), c.to)));
        }
    }
}

TEST(GameState, CursorResetKeepsEverythingElse) {
    for (Phase phase : allPhases) {
        SCOPED_TRACE(phase);
        EXPECT_TRUE(sameState(cursorReset(midGame(phase)), withCursor(midGame(phase), expectedStart())));
        EXPECT_TRUE(
            sameState(cursorReset(withCursor(midGame(phase), {1, N})), withCursor(midGame(phase), expectedStart())));
    }
}

// The tile goes under the cell's representative position, newest first, and
// neither the turn nor the phase moves; the cell is not tested.
TEST(GameState, PutTileState) {
    const GameState gs = withCursor(midGame(stateNotAvailable), {N, N - 2});  // its partner (1, 3) comes first
    const GameState put = putTileState(gs, RED);
    GameState expected = gs;
    expected.boardState.redTiles = {{N, N - 2}, {N, N}, {2, 3}};
    EXPECT_TRUE(sameState(put, expected));

    const GameState glued = putTileState(withCursor(gs, {1, 3}), BLUE);
    expected = withCursor(gs, {1, 3});
    expected.boardState.blueTiles = {{N, N - 2}, {3, 2}};
    EXPECT_TRUE(sameState(glued, expected));

    // An occupied cell takes the tile all the same.
    const GameState again = putTileState(withCursor(gs, {3, 2}), BLUE);
    EXPECT_EQ(again.boardState.blueTiles, (Positions{{3, 2}, {3, 2}}));
}

TEST(GameState, StateNumChangeStoresAnyNumber) {
    for (Phase n : {Phase{0}, Phase{2}, Phase{4}, Phase{5}, Phase{-1}, Phase{1000}}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(sameState(stateNumChange(midGame(stateRunning), n), midGame(n)));
    }
}

// Six neighbours: the same row, the rows above and below with the same
// column, and the diagonal (r-1, c-1) / (r+1, c+1); the gluing plays no part.
TEST(GameState, AreAdjacent) {
    const CellPosition centres[] = {{3, 3}, {1, 1}, {N, N}, {1, N}, {2, 5}};
    for (CellPosition p : centres) {
        const Positions neighbours{{p.row, p.column - 1}, {p.row, p.column + 1},     {p.row - 1, p.column},
                                   {p.row + 1, p.column}, {p.row - 1, p.column - 1}, {p.row + 1, p.column + 1}};
        for (Board::Coord dr = -2; dr <= 2; ++dr) {
            for (Board::Coord dc = -2; dc <= 2; ++dc) {
                const CellPosition q{p.row + dr, p.column + dc};
                const bool expected = std::find(neighbours.begin(), neighbours.end(), q) != neighbours.end();
                SCOPED_TRACE(testing::Message() << Board::show(p) << " and " << Board::show(q));
                EXPECT_EQ(areAdjacent(p, q), expected);
                EXPECT_EQ(areAdjacent(q, p), expected);
            }
        }
    }
    for (CellPosition p : Board::bigBoard()) {
        if (!Board::isOnBorder(p)) continue;
        EXPECT_FALSE(areAdjacent(p, Board::partner(p))) << Board::show(p);
    }
}
