// Helpers shared by the game tests: comparing game states field by field,
// building positions of the board, and capturing the recorded GL calls.
#pragma once

#include <gtest/gtest.h>

#include <GL/glut.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Board.h"
#include "Cursor.h"
#include "GameProcess.h"
#include "GameStates.h"
#include "GlRecorder.h"
#include "Printers.h"
#include "Programs.h"
#include "SameCalls.h"
#include "SideRows.h"

namespace GameTesting {

using Board::CellPosition;
using Board::Positions;
using GameProcess::GameState;

inline constexpr Board::Coord N = Board::boardSize;

using GameStates::describe;
using GameStates::Event;

// Every field equal, the order of the tile lists included.
inline ::testing::AssertionResult sameState(const GameState& actual, const GameState& expected) {
    if (GameStates::sameFields(actual, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\n  actual:   " << describe(actual)
                                         << "\n  expected: " << describe(expected);
}

inline GameState withPhase(GameState gs, GameProcess::Phase phase) {
    gs.stateNumber = phase;
    return gs;
}

inline GameState withCursor(GameState gs, CellPosition p) {
    gs.cursorPosition = p;
    return gs;
}

// A board on which every cell but `free` holds a tile, colours alternating in board order.
inline Board::BoardState allCellsBut(CellPosition free) {
    Board::BoardState bs;
    bool red = true;
    for (CellPosition c : Board::cells()) {
        if (Board::cellId(c, free)) continue;
        bs = Board::putTile(red ? Board::RED : Board::BLUE, c, bs);
        red = !red;
    }
    return bs;
}

// The GL calls that fn makes.
inline std::vector<GlRecorder::Call> recordedBy(const std::function<void()>& fn) {
    GlRecorder::clear();
    fn();
    std::vector<GlRecorder::Call> out = GlRecorder::calls();
    GlRecorder::clear();
    return out;
}

inline void append(std::vector<GlRecorder::Call>& to, const std::vector<GlRecorder::Call>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The expected constants of this side's program; a side with none fails the test.
inline const Programs::Program& thisProgram() { return SideRows::rowOfThisSide(Programs::programs); }

inline CellPosition expectedStart() { return {thisProgram().start, thisProgram().start}; }

// Every call of one drawn frame of gs, whose status line is `line`: the board
// transform, the board and the cursor as their own drawing makes them, the
// text transform and one stroke character per character of the line.
inline std::vector<GlRecorder::Call> expectedFrame(const GameState& gs, const std::string& line) {
    using GlRecorder::call;
    using GlRecorder::f;
    const Programs::Program& t = thisProgram();
    std::vector<GlRecorder::Call> out{call("glTranslatef", {f(t.offsetX), f(t.offsetY), f(0.0f)})};
    if (t.scaled) out.push_back(call("glScalef", {f(t.scale), f(t.scale), f(1.0f)}));
    append(out, recordedBy([&] { Board::renderBoard(gs.boardState); }));
    append(out, recordedBy([&] { Cursor::renderCursor(gs.cursorPosition); }));
    append(out, {call("glLoadIdentity"), call("glTranslatef", {f(-0.8f), f(-0.7f), f(0.0f)}),
                 call("glColor3f", {f(1.0f), f(1.0f), f(1.0f)}), call("glLineWidth", {f(1.0f)}),
                 call("glScalef", {f(0.0005f), f(0.0008f), f(0.001f)})});
    for (unsigned char ch : line)
        out.push_back(call("glutStrokeCharacter", {GlRecorder::Pointer{GLUT_STROKE_ROMAN}, GlRecorder::i(ch)}));
    return out;
}

using GlRecorder::sameCalls;

// Lets the process end before its tests do; without it such an end fails the run.
void expectExit();

// For a death test's child: from here on the program's output on stdout goes
// to stderr too, and at exit stderr receives "calls:" and every GL call
// recorded since, so that one pattern matched against stderr checks both
// that the program printed nothing and which calls it made before it ended.
inline void reportCallsAtExit() {
    expectExit();
    std::fflush(stdout);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    GlRecorder::clear();
    std::atexit([] {
        std::string text = "calls:";
        for (const GlRecorder::Call& c : GlRecorder::calls()) text += " " + GlRecorder::show(c);
        std::fputs(text.c_str(), stderr);
        std::fflush(stderr);
    });
}

}  // namespace GameTesting
