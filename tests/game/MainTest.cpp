// The program's entry: its start-up calls, and its handlers driven through
// the callbacks it hands to GLUT.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameTesting.h"
#include "Main.h"

using namespace GameProcess;
using namespace GameTesting;
using GlRecorder::call;
using GlRecorder::Call;
using GlRecorder::i;

namespace {

// What the entry does, run once per test program: the calls up to the main
// loop, and those of the first frame drawn after it.
struct StartUp {
    std::vector<Call> calls;
    std::vector<Call> firstFrame;
};

const StartUp& startUp() {
    static const StartUp result = [] {
        char name[] = "tessary";
        char display[] = "-display";
        char screen[] = ":7";
        char extra[] = "--whatever";
        char* argv[] = {name, display, screen, extra, nullptr};
        GlRecorder::clear();
        bool entered = false;
        try {
            Main::startUp(4, argv);
        } catch (const GlRecorder::MainLoopEntered&) {
            entered = true;
        }
        EXPECT_TRUE(entered) << "the start-up returned without entering the main loop";
        StartUp out{GlRecorder::calls(), {}};
        out.firstFrame = recordedBy([] { GlRecorder::callbacks().display(); });
        return out;
    }();
    return result;
}

const GlRecorder::Callbacks& glut() {
    startUp();
    return GlRecorder::callbacks();
}

// A new game in the holder, with the calls of that key event dropped.
void newGame() {
    glut().keyboard('r', 10, 20);
    GlRecorder::clear();
}

std::vector<Call> displayFrame() {
    return recordedBy([] { glut().display(); });
}

std::vector<Call> expectedDisplay(const GameState& gs, const std::string& line) {
    std::vector<Call> out{call("glClear", {i(0x4000)}), call("glLoadIdentity")};
    append(out, expectedFrame(gs, line));
    out.push_back(call("glutSwapBuffers"));
    return out;
}

}  // namespace

TEST(Main, StartUpSequence) {
    const std::vector<Call> expected{
        call("glutInit", {i(4), std::string("tessary"), std::string("-display"), std::string(":7"),
                          std::string("--whatever")}),
        call("glutInitDisplayMode", {i(2)}),
        call("glutCreateWindow", {std::string(thisProgram().title)}),
        call("glutReshapeWindow", {i(600), i(600)}),
        call("glutDisplayFunc"),
        call("glutKeyboardFunc"),
        call("glutKeyboardUpFunc"),
        call("glutSpecialFunc"),
        call("glutSpecialUpFunc"),
        call("glutMouseFunc"),
        call("glutReshapeFunc"),
        call("glutMainLoop"),
    };
    EXPECT_TRUE(sameCalls(startUp().calls, expected));
    const GlRecorder::Callbacks& cb = glut();
    EXPECT_NE(cb.display, nullptr);
    EXPECT_NE(cb.keyboard, nullptr);
    EXPECT_NE(cb.keyboardUp, nullptr);
    EXPECT_NE(cb.special, nullptr);
    EXPECT_NE(cb.specialUp, nullptr);
    EXPECT_NE(cb.mouse, nullptr);
    EXPECT_NE(cb.reshape, nullptr);
}

// The holder starts with the start state, and the first frame shows it.
TEST(Main, FirstFrameShowsTheStartState) {
    EXPECT_TRUE(sameCalls(startUp().firstFrame,
                          expectedDisplay(startGameState(), "Turn of RED,  e(RED)=0, e(BLUE)=0, Start")));
}

// Every input callback hands its key event on and asks for a redraw, also
// when the event changes nothing.
TEST(Main, EveryInputEventRequestsARedraw) {
    const GlRecorder::Callbacks& cb = glut();
    const CellPosition start = Cursor::startCursorPosition();
    const std::vector<Call> redraw{call("glutPostRedisplay")};
    struct Case {
        const char* name;
        void (*send)(const GlRecorder::Callbacks&);
        CellPosition cursor;  // where the cursor stands afterwards
    };
    const Case cases[] = {
        {"right pressed", [](const GlRecorder::Callbacks& c) { c.special(GLUT_KEY_RIGHT, 1, 2); },
         {start.row, start.column + 1}},
        {"right released", [](const GlRecorder::Callbacks& c) { c.specialUp(GLUT_KEY_RIGHT, 1, 2); }, start},
        {"down pressed", [](const GlRecorder::Callbacks& c) { c.special(GLUT_KEY_DOWN, 300, 300); },
         {start.row + 1, start.column}},
        {"home pressed", [](const GlRecorder::Callbacks& c) { c.special(106, 0, 0); }, start},
        {"Q pressed", [](const GlRecorder::Callbacks& c) { c.keyboard('Q', 0, 0); }, start},
        {"q released", [](const GlRecorder::Callbacks& c) { c.keyboardUp('q', 0, 0); }, start},
        {"space released", [](const GlRecorder::Callbacks& c) { c.keyboardUp(' ', 0, 0); }, start},
        {"left button pressed", [](const GlRecorder::Callbacks& c) { c.mouse(0, 0, 10, 10); }, start},
        {"left button released", [](const GlRecorder::Callbacks& c) { c.mouse(0, 1, 10, 10); }, start},
        {"right button pressed", [](const GlRecorder::Callbacks& c) { c.mouse(2, 0, 599, 0); }, start},
        {"button 102 pressed", [](const GlRecorder::Callbacks& c) { c.mouse(GLUT_KEY_RIGHT, 0, 0, 0); }, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        EXPECT_TRUE(sameCalls(recordedBy([&] { c.send(cb); }), redraw));
        const GameState expected = withCursor(startGameState(), c.cursor);
        EXPECT_TRUE(sameCalls(displayFrame(), expectedDisplay(expected, statusLine(expected))));
    }
}

// GLUT's own arrow codes, through the special-key callback, move the cursor
// the way their keys point: up is towards row 1, left towards column 1.
TEST(Main, ArrowKeysMoveTheCursorTheirWay) {
    const GlRecorder::Callbacks& cb = glut();
    const CellPosition start = Cursor::startCursorPosition();
    struct Case {
        const char* name;
        int code;
        CellPosition to;
    };
    const Case cases[] = {
        {"GLUT_KEY_LEFT", GLUT_KEY_LEFT, {start.row, start.column - 1}},
        {"GLUT_KEY_UP", GLUT_KEY_UP, {start.row - 1, start.column}},
        {"GLUT_KEY_RIGHT", GLUT_KEY_RIGHT, {start.row, start.column + 1}},
        {"GLUT_KEY_DOWN", GLUT_KEY_DOWN, {start.row + 1, start.column}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        cb.special(c.code, 0, 0);
        const GameState expected = withCursor(startGameState(), c.to);
        EXPECT_TRUE(sameCalls(displayFrame(), expectedDisplay(expected, statusLine(expected))));
    }
}

// A placement through the callbacks, and the frame that shows it.
TEST(Main, KeyPressRoad) {
    const GlRecorder::Callbacks& cb = glut();
    const CellPosition start = Cursor::startCursorPosition();
    newGame();
    cb.special(GLUT_KEY_RIGHT, 0, 0);
    cb.specialUp(GLUT_KEY_RIGHT, 0, 0);
    cb.keyboard(' ', 0, 0);
    cb.keyboardUp(' ', 0, 0);
    cb.keyboard(' ', 0, 0);  // the cursor is back home, on a free cell
    const GameState expected{{{{start.row, start.column + 1}}, {start}}, start, Board::RED, stateRunning};
    EXPECT_TRUE(sameCalls(displayFrame(), expectedDisplay(expected, "Turn of RED,  e(RED)=1, e(BLUE)=1, ")));
    cb.keyboard(' ', 0, 0);  // taken now
    EXPECT_TRUE(sameCalls(displayFrame(),
                          expectedDisplay(withPhase(expected, stateNotAvailable),
                                          "Turn of RED,  e(RED)=1, e(BLUE)=1, Not available.")));
    // A redraw without an event shows the same again.
    EXPECT_TRUE(sameCalls(displayFrame(),
                          expectedDisplay(withPhase(expected, stateNotAvailable),
                                          "Turn of RED,  e(RED)=1, e(BLUE)=1, Not available.")));
}

TEST(Main, ReshapeSetsTheViewport) {
    const GlRecorder::Callbacks& cb = glut();
    for (auto [w, h] : {std::pair{600, 600}, std::pair{800, 300}, std::pair{1, 1000}}) {
        EXPECT_TRUE(sameCalls(recordedBy([&] { cb.reshape(w, h); }),
                              {call("glViewport", {i(0), i(0), i(w), i(h)}), call("glutPostRedisplay")}));
    }
}

// q and r before the next frame: a new game, and the program goes on.
TEST(Main, QuitThenNewGameBeforeTheFrame) {
    const GlRecorder::Callbacks& cb = glut();
    newGame();
    cb.special(GLUT_KEY_UP, 0, 0);
    cb.keyboard('q', 0, 0);
    cb.keyboard('r', 0, 0);
    EXPECT_TRUE(
        sameCalls(displayFrame(), expectedDisplay(startGameState(), "Turn of RED,  e(RED)=0, e(BLUE)=0, Start")));
}

// q, then the frame: the colour buffer cleared and the identity loaded, then
// the process ends with status 0, printing nothing and drawing nothing more.
TEST(MainDeathTest, QuitEndsTheProgramInTheNextFrame) {
    const GlRecorder::Callbacks& cb = glut();
    newGame();
    cb.keyboard(' ', 0, 0);
    cb.special(GLUT_KEY_DOWN, 0, 0);
    cb.keyboard('q', 0, 0);
    cb.keyboardUp('q', 0, 0);
    EXPECT_EXIT(
        {
            reportCallsAtExit();
            glut().display();
        },
        testing::ExitedWithCode(0), "^calls: glClear\\(16384\\) glLoadIdentity\\(\\)$");
    newGame();
}
