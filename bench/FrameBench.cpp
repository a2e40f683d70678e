// The cost of one frame on the full board of side 10, and of a whole game
// played through the key handler.
//
// Built twice: frame_bench links the recording GL stand-in, as the tests do;
// frame_bench_null_gl links GL functions that do nothing, so that its frame
// times are the program's own work alone (plus about a thousand empty calls).
// BM_literalFrame draws the same frame with the literal forms of the board
// queries (filter-and-de-duplicate eulerChar, addIdenticals scanning its
// whole argument for each position, emptyCells as a set difference) and of
// the hexagons (every corner from its sine and cosine), for comparison.
#include <benchmark/benchmark.h>

#include <GL/glut.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Board.h"
#include "Cursor.h"
#include "GameProcess.h"
#include "Literal.h"
#include "LiteralDrawing.h"
#include "TessaryBuild.h"

#ifndef FRAME_BENCH_NULL_GL
#include "GlRecorder.h"
#endif

namespace {

using Board::CellPosition;
using GameProcess::GameState;
using GameProcess::Key;
using GameProcess::KeyState;

using KeyEvent = std::pair<Key, KeyState>;

void pressAndRelease(std::vector<KeyEvent>& keys, Key key) {
    keys.emplace_back(key, KeyState::Down);
    keys.emplace_back(key, KeyState::Up);
}

// The key events of a whole game as two people would type it: for every
// placement the arrows from the start position to a free cell, then space.
// The cells are taken in a scattered order, so that both colours' regions
// are ragged.
std::vector<KeyEvent> wholeGameKeys() {
    std::vector<KeyEvent> keys;
    GameState gs = GameProcess::startGameState();
    auto play = [&](Key key) {
        pressAndRelease(keys, key);
        gs = GameProcess::gameProcess(gs, key, KeyState::Down);
    };
    const Board::Positions& cs = Board::cells();
    for (std::size_t k = 0; gs.stateNumber != GameProcess::stateFinished; ++k) {
        const CellPosition target = cs[(k * 37 + 11) % cs.size()];
        if (!Board::isAvailable(target, gs.boardState)) continue;
        while (gs.cursorPosition.row > target.row) play(GameProcess::SpecialKey(GameProcess::KeyUp));
        while (gs.cursorPosition.row < target.row) play(GameProcess::SpecialKey(GameProcess::KeyDown));
        while (gs.cursorPosition.column > target.column) play(GameProcess::SpecialKey(GameProcess::KeyLeft));
        while (gs.cursorPosition.column < target.column) play(GameProcess::SpecialKey(GameProcess::KeyRight));
        play(GameProcess::Char(' '));
    }
    return keys;
}

GameState playAll(const std::vector<KeyEvent>& keys) {
    GameState gs = GameProcess::startGameState();
    for (const auto& [key, state] : keys) gs = GameProcess::gameProcess(gs, key, state);
    return gs;
}

const GameState& fullBoard() {
    static const GameState gs = playAll(wholeGameKeys());
    return gs;
}

// The status line built with the literal Euler characteristic.
std::string literalStatusLine(const GameState& gs) {
    const int redValue = Literal::eulerChar(Board::redTiles(gs.boardState));
    const int blueValue = Literal::eulerChar(Board::blueTiles(gs.boardState));
    std::string line = "Turn of " + Board::show(gs.turn) + ", ";
    if (gs.turn == Board::RED) line += " ";
    line += "e(RED)=" + std::to_string(redValue) + ", e(BLUE)=" + std::to_string(blueValue) + ", ";
    if (gs.stateNumber == GameProcess::stateStart)
        line += "Start";
    else if (gs.stateNumber == GameProcess::stateNotAvailable)
        line += "Not available.";
    else if (gs.stateNumber == GameProcess::stateFinished)
        line += redValue > blueValue ? "RED WON!" : "BLUE WON!";
    return line;
}

// renderGameState with the literal forms of the per-frame lists, values and corners.
void literalFrame(const GameState& gs) {
    glTranslatef(TessaryBuild::boardOffsetX, TessaryBuild::boardOffsetY, 0.0f);
    if constexpr (TessaryBuild::boardScaled) glScalef(TessaryBuild::boardScale, TessaryBuild::boardScale, 1.0f);
    Literal::renderBoard(gs.boardState);
    Cursor::renderCursor(gs.cursorPosition);
    glLoadIdentity();
    glTranslatef(-0.8f, -0.7f, 0.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glLineWidth(1.0f);
    glScalef(0.0005f, 0.0008f, 0.001f);
    for (unsigned char ch : literalStatusLine(gs)) glutStrokeCharacter(GLUT_STROKE_ROMAN, ch);
}

#ifndef FRAME_BENCH_NULL_GL
void clearRecording() { GlRecorder::clear(); }

// The comparison only means something if both frames make the same calls.
bool sameCallStreams(const GameState& gs) {
    GlRecorder::clear();
    GameProcess::renderGameState(gs);
    const std::vector<GlRecorder::Call> fast = GlRecorder::calls();
    GlRecorder::clear();
    literalFrame(gs);
    const bool same = fast == GlRecorder::calls();
    GlRecorder::clear();
    return same;
}
#else
void clearRecording() {}
bool sameCallStreams(const GameState&) { return true; }
#endif

// What the benchmarks rely on, checked before any of them runs: the whole
// game ends on a full board, and the literal frame makes renderGameState's
// calls. Empty when both hold, else what is wrong.
std::string brokenPremise() {
    const GameState& gs = fullBoard();
    if (!Board::isFinished(gs.boardState) || gs.stateNumber != GameProcess::stateFinished)
        return "the whole game did not end on a full board";
    if (!sameCallStreams(gs)) return "the literal frame's GL calls differ from renderGameState's";
    return "";
}

// One whole frame on the full board of side 10.
void BM_renderGameState(benchmark::State& state) {
    const GameState& gs = fullBoard();
    for (auto _ : state) {
        clearRecording();
        GameProcess::renderGameState(gs);
    }
    clearRecording();
}
BENCHMARK(BM_renderGameState)->Unit(benchmark::kMicrosecond);

// The same frame with the literal forms.
void BM_literalFrame(benchmark::State& state) {
    const GameState& gs = fullBoard();
    for (auto _ : state) {
        clearRecording();
        literalFrame(gs);
    }
    clearRecording();
}
BENCHMARK(BM_literalFrame)->Unit(benchmark::kMicrosecond);

// The frame's own computations on their own.
void BM_statusLine(benchmark::State& state) {
    const GameState& gs = fullBoard();
    for (auto _ : state) benchmark::DoNotOptimize(GameProcess::statusLine(gs));
}
BENCHMARK(BM_statusLine)->Unit(benchmark::kMicrosecond);

void BM_boardLists(benchmark::State& state) {
    const Board::BoardState& bs = fullBoard().boardState;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Board::addIdenticals(Board::redTiles(bs)));
        benchmark::DoNotOptimize(Board::addIdenticals(Board::blueTiles(bs)));
        benchmark::DoNotOptimize(Board::addIdenticals(Board::emptyCells(bs)));
    }
}
BENCHMARK(BM_boardLists)->Unit(benchmark::kMicrosecond);

// A whole game of side 10, every press and release through the key handler.
void BM_wholeGame(benchmark::State& state) {
    const std::vector<KeyEvent> keys = wholeGameKeys();
    for (auto _ : state) benchmark::DoNotOptimize(playAll(keys));
    state.counters["key_events"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_wholeGame)->Unit(benchmark::kMicrosecond);

}  // namespace

// A broken premise ends the program with status 1 before any timing, so
// that a run under CTest fails and no figure is printed that means nothing.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::string broken = brokenPremise();
    if (!broken.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[0], broken.c_str());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
