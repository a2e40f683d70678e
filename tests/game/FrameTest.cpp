// One frame: the status line, the exact GL calls of a drawn frame in each
// program, and the quit frame that ends the process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTesting.h"

using namespace GameProcess;
using namespace GameTesting;
using Board::BLUE;
using Board::RED;

namespace {

Board::BoardState tiles(const Positions& red, const Positions& blue) {
    Board::BoardState bs;
    for (CellPosition p : red) bs = Board::putTile(RED, p, bs);
    for (CellPosition p : blue) bs = Board::putTile(BLUE, p, bs);
    return bs;
}

// Every cell but those of `holes`.
Positions allCellsExcept(const Positions& holes) {
    Positions out;
    for (CellPosition c : Board::cells())
        if (std::find(holes.begin(), holes.end(), c) == holes.end()) out.push_back(c);
    return out;
}

// Inner positions no two of which are neighbours, each region of one cell:
// rows and columns 2, 4, ... up to N-1.
Positions isolatedCells() {
    Positions out;
    for (Board::Coord r = 2; r < N; r += 2)
        for (Board::Coord c = 2; c < N; c += 2) out.push_back({r, c});
    return out;
}

GameState state(const Board::BoardState& bs, Board::Tile turn, Phase phase) { return {bs, {3, 3}, turn, phase}; }

}  // namespace

// A single inner cell counts 1, two apart 2; the whole board (a projective
// plane) counts 1, so with two inner holes it counts -1.
TEST(StatusLine, ToTheCharacter) {
    const Positions two{{2, 2}, {4, 4}};
    const Positions one{{3, 3}};
    const Positions rest = allCellsExcept(two);
    const std::string k = std::to_string(isolatedCells().size());
    struct Case {
        GameState gs;
        std::string line;
    };
    const Case cases[] = {
        {startGameState(), "Turn of RED,  e(RED)=0, e(BLUE)=0, Start"},
        {state(tiles({}, {}), BLUE, stateStart), "Turn of BLUE, e(RED)=0, e(BLUE)=0, Start"},
        {state(tiles(one, {}), BLUE, stateRunning), "Turn of BLUE, e(RED)=1, e(BLUE)=0, "},
        {state(tiles(two, one), RED, stateRunning), "Turn of RED,  e(RED)=2, e(BLUE)=1, "},
        {state(tiles(two, one), RED, stateNotAvailable), "Turn of RED,  e(RED)=2, e(BLUE)=1, Not available."},
        {state(tiles(one, two), BLUE, stateNotAvailable), "Turn of BLUE, e(RED)=1, e(BLUE)=2, Not available."},
        {state(tiles(rest, two), BLUE, stateRunning), "Turn of BLUE, e(RED)=-1, e(BLUE)=2, "},
        {state(tiles(isolatedCells(), {}), RED, stateRunning), "Turn of RED,  e(RED)=" + k + ", e(BLUE)=0, "},
        {state(tiles({}, allCellsExcept(isolatedCells())), RED, stateRunning),
         "Turn of RED,  e(RED)=0, e(BLUE)=" + std::to_string(1 - std::stoi(k)) + ", "},
        // The verdict: red strictly greater wins, a tie goes to blue.
        {state(tiles({}, {}), BLUE, stateFinished), "Turn of BLUE, e(RED)=0, e(BLUE)=0, BLUE WON!"},
        {state(tiles({{2, 2}}, {{4, 4}}), RED, stateFinished), "Turn of RED,  e(RED)=1, e(BLUE)=1, BLUE WON!"},
        {state(tiles(two, one), RED, stateFinished), "Turn of RED,  e(RED)=2, e(BLUE)=1, RED WON!"},
        {state(tiles(one, two), BLUE, stateFinished), "Turn of BLUE, e(RED)=1, e(BLUE)=2, BLUE WON!"},
        {state(tiles(two, rest), RED, stateFinished), "Turn of RED,  e(RED)=2, e(BLUE)=-1, RED WON!"},
        {state(tiles(rest, two), BLUE, stateFinished), "Turn of BLUE, e(RED)=-1, e(BLUE)=2, BLUE WON!"},
        {state(tiles(one, {}), RED, stateFinished), "Turn of RED,  e(RED)=1, e(BLUE)=0, RED WON!"},
    };
    for (const Case& c : cases) EXPECT_EQ(statusLine(c.gs), c.line) << describe(c.gs);
}

// The board transform of the program, board and cursor as drawn by their own
// modules, the text transform, and the status line one stroke character each.
TEST(Frame, CallSequence) {
    const GameState midGame{tiles({{2, 3}, {1, 1}}, {{3, 2}}), {1, 4}, BLUE, stateNotAvailable};
    struct Case {
        GameState gs;
        std::string line;
    };
    const Case cases[] = {
        {startGameState(), "Turn of RED,  e(RED)=0, e(BLUE)=0, Start"},
        {midGame, "Turn of BLUE, e(RED)=2, e(BLUE)=1, Not available."},
        {withPhase(midGame, stateRunning), "Turn of BLUE, e(RED)=2, e(BLUE)=1, "},
        {state(tiles(allCellsExcept({}), {}), RED, stateFinished), "Turn of RED,  e(RED)=1, e(BLUE)=0, RED WON!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.gs));
        const std::vector<GlRecorder::Call> frame = recordedBy([&] { renderGameState(c.gs); });
        EXPECT_TRUE(sameCalls(frame, expectedFrame(c.gs, c.line)));
    }
}

TEST(Frame, HolderFrameDrawsTheHeldState) {
    const GameState gs{tiles({{2, 3}}, {{N, 1}}), {N, 2}, RED, stateRunning};
    const GameStateHolder holder{gs};
    const std::vector<GlRecorder::Call> frame = recordedBy([&] { renderGameStateIORef(holder); });
    EXPECT_TRUE(sameCalls(frame, expectedFrame(gs, "Turn of RED,  e(RED)=1, e(BLUE)=1, ")));
    EXPECT_TRUE(sameState(holder.state, gs));
}

// In the quit phase the frame ends the process with status 0, draws nothing
// and prints nothing, whatever the board and the phase before.
TEST(FrameDeathTest, QuitEndsTheProcess) {
    for (const GameState& gs : {withPhase(startGameState(), stateQuit),
                                GameState{tiles({{2, 3}, {1, 1}}, {{3, 2}}), {1, N}, BLUE, stateQuit},
                                state(tiles(allCellsExcept({}), {}), RED, stateQuit)}) {
        SCOPED_TRACE(describe(gs));
        EXPECT_EXIT(
            {
                reportCallsAtExit();
                renderGameState(gs);
            },
            testing::ExitedWithCode(0), "^calls:$");
    }
}
