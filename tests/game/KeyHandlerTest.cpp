// The key handler: which key acts in which phase, placements, refusals,
// cursor moves at the edge of the board, and whole games played with keys.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameTesting.h"

using namespace GameProcess;
using namespace GameTesting;
using Board::BLUE;
using Board::RED;

namespace {

const Event qKey{Char('q'), KeyState::Down};
const Event rKey{Char('r'), KeyState::Down};
const Event space{Char(' '), KeyState::Down};
const Event left{SpecialKey(GLUT_KEY_LEFT), KeyState::Down};
const Event right{SpecialKey(GLUT_KEY_RIGHT), KeyState::Down};
const Event up{SpecialKey(GLUT_KEY_UP), KeyState::Down};
const Event down{SpecialKey(GLUT_KEY_DOWN), KeyState::Down};

const Phase phasesBeforeTheEnd[] = {stateStart, stateRunning, stateNotAvailable, stateQuit};
const Phase allPhases[] = {stateStart, stateRunning, stateNotAvailable, stateFinished, stateQuit};

GameState after(const GameState& gs, const Event& e) { return gameProcess(gs, e.key, e.state); }

GameState after(GameState gs, const std::vector<Event>& events) {
    for (const Event& e : events) gs = after(gs, e);
    return gs;
}

// Red on (2, 3) and on the glued cell of (1, 1), blue on (3, 2); BLUE to move;
// the cursor on the free inner position (3, 3).
GameState midGame(Phase phase) {
    Board::BoardState bs = Board::putTile(RED, {2, 3}, Board::startBoardState());
    bs = Board::putTile(BLUE, {3, 2}, bs);
    bs = Board::putTile(RED, {1, 1}, bs);
    return GameState{bs, {3, 3}, BLUE, phase};
}

// Every cell taken but that of (3, 3), where the cursor stands; BLUE to move.
GameState oneCellLeft(Phase phase) { return GameState{allCellsBut({3, 3}), {3, 3}, BLUE, phase}; }

}  // namespace

// The phase table: every phase against every kind of key that acts.
TEST(KeyHandler, PhaseTransitions) {
    enum class Action { Q, R, SpaceFree, SpaceLastFree, SpaceTaken, Arrows };
    static const char* const actionNames[] = {"q", "r", "space on a free cell", "space on the last free cell",
                                              "space on a taken cell", "arrows"};
    enum class Outcome { Quit, NewGame, Placed, PlacedLast, Refused, Moved, Unchanged };
    struct Case {
        Phase before;
        Action action;
        Outcome outcome;
    };
    std::vector<Case> cases;
    for (Phase p : phasesBeforeTheEnd) {
        cases.push_back({p, Action::Q, Outcome::Quit});
        cases.push_back({p, Action::R, Outcome::NewGame});
        cases.push_back({p, Action::SpaceFree, Outcome::Placed});
        cases.push_back({p, Action::SpaceLastFree, Outcome::PlacedLast});
        cases.push_back({p, Action::SpaceTaken, Outcome::Refused});
        cases.push_back({p, Action::Arrows, Outcome::Moved});
    }
    cases.push_back({stateFinished, Action::Q, Outcome::Quit});
    cases.push_back({stateFinished, Action::R, Outcome::NewGame});
    cases.push_back({stateFinished, Action::SpaceFree, Outcome::Unchanged});
    cases.push_back({stateFinished, Action::SpaceLastFree, Outcome::Unchanged});
    cases.push_back({stateFinished, Action::SpaceTaken, Outcome::Unchanged});
    cases.push_back({stateFinished, Action::Arrows, Outcome::Unchanged});

    const CellPosition start = Cursor::startCursorPosition();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.before << ", " << actionNames[static_cast<int>(c.action)]);
        GameState before = midGame(c.before);
        std::vector<Event> events{space};
        if (c.action == Action::Q) events = {qKey};
        if (c.action == Action::R) events = {rKey};
        if (c.action == Action::SpaceLastFree) before = oneCellLeft(c.before);
        if (c.action == Action::SpaceTaken) before.cursorPosition = {2, 3};
        if (c.action == Action::Arrows) events = {left, right, up, down};

        for (const Event& e : events) {
            SCOPED_TRACE(describe(e));
            GameState expected = before;
            switch (c.outcome) {
                case Outcome::Quit: expected.stateNumber = 5; break;
                case Outcome::NewGame: expected = startGameState(); break;
                case Outcome::Placed:
                    expected.boardState.blueTiles = {{3, 3}, {3, 2}};
                    expected.cursorPosition = start;
                    expected.turn = RED;
                    expected.stateNumber = 1;
                    break;
                case Outcome::PlacedLast:
                    expected.boardState.blueTiles.insert(expected.boardState.blueTiles.begin(), {3, 3});
                    expected.cursorPosition = start;
                    expected.stateNumber = 3;
                    break;
                case Outcome::Refused: expected.stateNumber = 2; break;
                case Outcome::Moved:
                    if (e.key.value == GLUT_KEY_LEFT) expected.cursorPosition = {3, 2};
                    if (e.key.value == GLUT_KEY_RIGHT) expected.cursorPosition = {3, 4};
                    if (e.key.value == GLUT_KEY_UP) expected.cursorPosition = {2, 3};
                    if (e.key.value == GLUT_KEY_DOWN) expected.cursorPosition = {4, 3};
                    break;
                case Outcome::Unchanged: break;
            }
            EXPECT_TRUE(sameState(after(before, e), expected));
        }
    }
}

// Releases, mouse buttons, upper-case Q and R, other characters and special
// keys, and keys whose code matches an acting key of another kind: nothing.
TEST(KeyHandler, EventsWithoutARuleChangeNothing) {
    std::vector<Event> events;
    for (Key k : {Char('q'), Char('r'), Char(' '), SpecialKey(GLUT_KEY_LEFT), SpecialKey(GLUT_KEY_RIGHT),
                  SpecialKey(GLUT_KEY_UP), SpecialKey(GLUT_KEY_DOWN), Char('Q'), Char('R')})
        events.push_back({k, KeyState::Up});
    for (Key k : {Char('Q'), Char('R'), Char('x'), Char(0), Char(13), Char(27), Char(127), Char(255), Char(100),
                  Char(101), Char(102), Char(103), SpecialKey(1), SpecialKey(12), SpecialKey(104), SpecialKey(105),
                  SpecialKey(106), SpecialKey(107), SpecialKey(108), SpecialKey(32), SpecialKey(113), SpecialKey(114),
                  MouseButton(32), MouseButton(113), MouseButton(114), MouseButton(100), MouseButton(101),
                  MouseButton(102), MouseButton(103)})
        events.push_back({k, KeyState::Down});
    for (int button : {0, 1, 2, 3, 4}) {
        events.push_back({MouseButton(button), KeyState::Down});
        events.push_back({MouseButton(button), KeyState::Up});
    }

    std::vector<GameState> states;
    for (Phase p : allPhases) {
        states.push_back(midGame(p));
        states.push_back(withCursor(midGame(p), {2, 3}));  // on a taken cell
        states.push_back(withCursor(midGame(p), {1, N}));  // on the border
    }
    states.push_back(startGameState());
    for (const GameState& gs : states) {
        for (const Event& e : events) {
            SCOPED_TRACE(describe(gs) + " " + describe(e));
            EXPECT_TRUE(sameState(after(gs, e), gs));
        }
    }
}

// From every position of the rhombus each arrow moves one step, except
// across the edge, where it does nothing; the gluing is not followed.
TEST(KeyHandler, ArrowsStopAtTheEdgeOfTheRhombus) {
    struct Arrow {
        Event event;
        Board::Coord dr;
        Board::Coord dc;
    };
    const Arrow arrows[] = {{left, 0, -1}, {right, 0, 1}, {up, -1, 0}, {down, 1, 0}};
    for (Phase phase : {stateStart, stateNotAvailable}) {
        for (CellPosition p : Board::bigBoard()) {
            for (const Arrow& a : arrows) {
                const GameState before = withCursor(midGame(phase), p);
                const CellPosition to{p.row + a.dr, p.column + a.dc};
                const bool onBoard = to.row >= 1 && to.row <= N && to.column >= 1 && to.column <= N;
                SCOPED_TRACE(Board::show(p) + " " + describe(a.event));
                EXPECT_TRUE(sameState(after(before, a.event), onBoard ? withCursor(before, to) : before));
            }
        }
    }
}

// A held key arrives as one press after another: one step per press, then it stops.
TEST(KeyHandler, RepeatedPressesRunToTheBorder) {
    const CellPosition start = Cursor::startCursorPosition();
    const GameState gs = after(startGameState(), std::vector<Event>(2 * N, right));
    EXPECT_TRUE(sameState(gs, withCursor(startGameState(), {start.row, N})));
    const GameState corner = after(gs, std::vector<Event>(2 * N, up));
    EXPECT_TRUE(sameState(corner, withCursor(startGameState(), {1, N})));
}

// The tile is stored under the cell's representative position, the phase set
// from the board, then the turn passed and the cursor sent home.
TEST(KeyHandler, PlacementRoad) {
    const CellPosition start = Cursor::startCursorPosition();

    // (1, 1) is glued to (N, N), which comes later in board order.
    const GameState first = after(withCursor(startGameState(), {1, 1}), space);
    EXPECT_TRUE(sameState(first, GameState{{{{N, N}}, {}}, start, BLUE, stateRunning}));

    // The cursor already at home stays there; the new tile comes first in its list.
    const GameState second = after(first, space);
    EXPECT_TRUE(sameState(second, GameState{{{{N, N}}, {start}}, start, RED, stateRunning}));

    // A placement after a refusal sets phase 1 again.
    GameState refused = after(withCursor(second, {N, N}), space);
    ASSERT_EQ(refused.stateNumber, stateNotAvailable);
    const GameState third = after(withCursor(refused, {1, 2}), space);  // glued to (N, N-1)
    EXPECT_TRUE(sameState(third, GameState{{{{N, N - 1}, {N, N}}, {start}}, start, BLUE, stateRunning}));

    // The tile that fills the board ends the game: the turn stays with its player.
    const GameState last = after(oneCellLeft(stateRunning), space);
    EXPECT_EQ(last.stateNumber, stateFinished);
    EXPECT_EQ(last.turn, BLUE);
    EXPECT_EQ(last.cursorPosition, start);
    EXPECT_EQ(last.boardState.blueTiles.front(), (CellPosition{3, 3}));
    EXPECT_TRUE(Board::isFinished(last.boardState));
}

// A cell is taken whether its tile was put from this position or from the
// glued partner; a refusal changes nothing but the phase, again and again.
TEST(KeyHandler, TakenCellsAreRefused) {
    GameState gs = startGameState();
    gs = after(withCursor(gs, {1, 2}), space);      // RED, stored under (N, N-1)
    gs = after(withCursor(gs, {1, 3}), space);      // BLUE, stored under (N, N-2)
    gs = after(withCursor(gs, {3, 3}), space);      // RED, an inner cell
    ASSERT_EQ(gs.boardState.redTiles, (Positions{{3, 3}, {N, N - 1}}));
    ASSERT_EQ(gs.boardState.blueTiles, (Positions{{N, N - 2}}));
    for (CellPosition p : {CellPosition{1, 2}, CellPosition{N, N - 1}, CellPosition{1, 3}, CellPosition{N, N - 2},
                           CellPosition{3, 3}}) {
        SCOPED_TRACE(Board::show(p));
        const GameState before = withCursor(gs, p);
        const GameState once = after(before, space);
        EXPECT_TRUE(sameState(once, withPhase(before, stateNotAvailable)));
        EXPECT_TRUE(sameState(after(once, space), once));
    }
}

// r gives exactly the start state from anywhere, a quit included.
TEST(KeyHandler, NewGameFromEveryPhase) {
    const GameState finished = after(oneCellLeft(stateRunning), space);
    ASSERT_EQ(finished.stateNumber, stateFinished);
    for (const GameState& gs : {midGame(stateStart), midGame(stateRunning), midGame(stateNotAvailable),
                                midGame(stateQuit), withCursor(midGame(stateQuit), {1, 1}), finished,
                                withPhase(finished, stateQuit), startGameState()}) {
        SCOPED_TRACE(describe(gs));
        EXPECT_TRUE(sameState(after(gs, rKey), startGameState()));
    }
}

// The quit phase lasts only until the next frame: keys handled before it go on from there.
TEST(KeyHandler, KeysAfterQuitBeforeTheNextFrame) {
    const CellPosition start = Cursor::startCursorPosition();
    const GameState quit = after(midGame(stateRunning), qKey);
    EXPECT_TRUE(sameState(quit, midGame(stateQuit)));
    EXPECT_TRUE(sameState(after(quit, qKey), quit));
    EXPECT_TRUE(sameState(after(quit, rKey), startGameState()));
    EXPECT_TRUE(sameState(after(quit, space), GameState{{{{N, N}, {2, 3}}, {{3, 3}, {3, 2}}}, start, RED, 1}));
    EXPECT_TRUE(sameState(after(withCursor(quit, {2, 3}), space), withCursor(midGame(stateNotAvailable), {2, 3})));
    EXPECT_EQ(after(oneCellLeft(stateQuit), space).stateNumber, stateFinished);
}

// The holder takes each event's result in turn.
TEST(KeyHandler, HolderFollowsTheEvents) {
    const CellPosition start = Cursor::startCursorPosition();
    GameStateHolder holder{startGameState()};
    for (const Event& e : {right, Event{SpecialKey(GLUT_KEY_RIGHT), KeyState::Up}, right, down})
        gameProcessIORef(holder, e.key, e.state);
    EXPECT_TRUE(sameState(holder.state, withCursor(startGameState(), {start.row + 1, start.column + 2})));
    gameProcessIORef(holder, Char(' '), KeyState::Down);
    EXPECT_TRUE(sameState(holder.state, GameState{{{{start.row + 1, start.column + 2}}, {}}, start, BLUE, 1}));
    gameProcessIORef(holder, Char('q'), KeyState::Down);
    EXPECT_EQ(holder.state.stateNumber, stateQuit);
}

namespace {

// A game played with key events through the holder, each press followed by its release.
struct KeyboardGame {
    GameStateHolder holder{startGameState()};

    const GameState& state() const { return holder.state; }

    void press(Key k) {
        gameProcessIORef(holder, k, KeyState::Down);
        gameProcessIORef(holder, k, KeyState::Up);
    }

    // Arrow presses until the cursor stands on p; stops at a press that does not move it.
    void steerTo(CellPosition p) {
        for (Board::Coord steps = 0; steps < 4 * N && state().cursorPosition != p; ++steps) {
            const CellPosition c = state().cursorPosition;
            press(SpecialKey(c.column < p.column   ? GLUT_KEY_RIGHT
                             : c.column > p.column ? GLUT_KEY_LEFT
                             : c.row < p.row       ? GLUT_KEY_DOWN
                                                   : GLUT_KEY_UP));
            if (state().cursorPosition == c) break;
        }
        ASSERT_EQ(state().cursorPosition, p);
    }
};

int valueAfter(const std::string& line, const std::string& label) {
    const std::size_t at = line.find(label);
    EXPECT_NE(at, std::string::npos) << line;
    return at == std::string::npos ? 0 : std::stoi(line.substr(at + label.size()));
}

void playWholeGame(Positions order) {
    const CellPosition start = Cursor::startCursorPosition();
    KeyboardGame game;
    Board::Tile mover = RED;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const CellPosition cell = order[k];
        // Border cells are placed from either of their two positions in turn.
        const CellPosition from = Board::isOnBorder(cell) && k % 2 == 1 ? Board::partner(cell) : cell;
        const CellPosition other = Board::isOnBorder(cell) ? Board::partner(from) : from;
        SCOPED_TRACE(testing::Message() << "move " << k << " at " << Board::show(from));
        ASSERT_NO_FATAL_FAILURE(game.steerTo(from));
        game.press(Char(' '));
        const bool last = k + 1 == order.size();
        const GameState& gs = game.state();
        ASSERT_EQ(gs.stateNumber, last ? stateFinished : stateRunning);
        ASSERT_EQ(gs.cursorPosition, start);
        const Positions& mine = mover == RED ? gs.boardState.redTiles : gs.boardState.blueTiles;
        ASSERT_FALSE(mine.empty());
        ASSERT_EQ(mine.front(), cell);
        if (last) {
            ASSERT_EQ(gs.turn, mover);
            break;
        }
        mover = mover == RED ? BLUE : RED;
        ASSERT_EQ(gs.turn, mover);

        // The same cell, from its other position, is now refused.
        const GameState placed = gs;
        ASSERT_NO_FATAL_FAILURE(game.steerTo(other));
        game.press(Char(' '));
        ASSERT_TRUE(sameState(game.state(), withCursor(withPhase(placed, stateNotAvailable), other)));
    }

    const GameState end = game.state();
    const std::size_t m = Board::cells().size();
    EXPECT_EQ(end.turn, m % 2 == 1 ? RED : BLUE);
    EXPECT_EQ(end.boardState.redTiles.size(), (m + 1) / 2);
    EXPECT_EQ(end.boardState.blueTiles.size(), m / 2);
    std::set<CellPosition> taken(end.boardState.redTiles.begin(), end.boardState.redTiles.end());
    taken.insert(end.boardState.blueTiles.begin(), end.boardState.blueTiles.end());
    EXPECT_EQ(taken, std::set<CellPosition>(Board::cells().begin(), Board::cells().end()));

    const std::string line = statusLine(end);
    const int red = valueAfter(line, "e(RED)=");
    const int blue = valueAfter(line, "e(BLUE)=");
    EXPECT_EQ(red, Board::eulerChar(end.boardState.redTiles)) << line;
    EXPECT_EQ(blue, Board::eulerChar(end.boardState.blueTiles)) << line;
    const std::string verdict = red > blue ? "RED WON!" : "BLUE WON!";
    EXPECT_TRUE(line.ends_with(", " + verdict)) << line;

    // Once the game is over only q and r act.
    for (Key k : {Char(' '), SpecialKey(GLUT_KEY_LEFT), SpecialKey(GLUT_KEY_RIGHT), SpecialKey(GLUT_KEY_UP),
                  SpecialKey(GLUT_KEY_DOWN), Char('Q'), Char('R'), MouseButton(0)}) {
        game.press(k);
        EXPECT_TRUE(sameState(game.state(), end)) << describe(Event{k, KeyState::Down});
    }
    game.press(Char('q'));
    EXPECT_TRUE(sameState(game.state(), withPhase(end, stateQuit)));
    game.press(Char('r'));
    EXPECT_TRUE(sameState(game.state(), startGameState()));
}

}  // namespace

TEST(KeyHandler, WholeGameInBoardOrder) { playWholeGame(Board::cells()); }

TEST(KeyHandler, WholeGameInReverseOrder) { playWholeGame(Positions(Board::cells().rbegin(), Board::cells().rend())); }

// The cells nearest the middle first, so that the game ends on the glued border.
TEST(KeyHandler, WholeGameFromTheMiddleOut) {
    Positions order = Board::cells();
    std::stable_sort(order.begin(), order.end(), [](CellPosition a, CellPosition b) {
        const auto distance = [](CellPosition p) {
            const Board::Coord mid = (N + 1) / 2;
            return std::max(std::abs(p.row - mid), std::abs(p.column - mid));
        };
        return distance(a) < distance(b);
    });
    playWholeGame(order);
}
