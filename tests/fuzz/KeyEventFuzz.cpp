/*
 * Turns a string of fuzz bytes into key events, plays them through GameProcess::gameProcess and
 * reports the first property that breaks as text, or an empty string if none does. After each
 * applied event the new state is compared with a tally kept from the events alone, and whenever a
 * tile list changed, the board's fast functions are compared with their literal counterparts. The
 * first failure stops the run, because later events would build on a state already known to be
 * wrong. A run that ends without one has its final state drawn into the call recorder, and that
 * frame is checked as well.
 */
#include "KeyEventFuzz.h"

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include <GL/glut.h>

#include "Board.h"
#include "Cursor.h"
#include "GameProcess.h"
#include "GameStates.h"
#include "GlRecorder.h"
#include "Literal.h"
#include "Rules.h"
#include "LiteralDrawing.h"
#include "TessaryBuild.h"

namespace KeyEventFuzz {

namespace {

using Board::CellPosition;
using Board::Positions;
using GameProcess::GameState;
using GameProcess::Key;
using GameProcess::KeyKind;
using GameProcess::KeyState;

constexpr Board::Coord N = Board::boardSize;

// Inputs longer than this are cut, so that one input stays quick.
constexpr std::size_t maxEvents = 20000;

using GameStates::describe;
using GameStates::Event;

// Indexed by the low four bits of an opcode, so there must be 16 entries. Space fills four of
// them, which makes placements frequent. Reordering the entries changes what existing inputs mean.
const std::array<Key, 16> commonKeys{
    GameProcess::SpecialKey(GLUT_KEY_LEFT),        GameProcess::SpecialKey(GLUT_KEY_RIGHT),
    GameProcess::SpecialKey(GLUT_KEY_UP),          GameProcess::SpecialKey(GLUT_KEY_DOWN),
    GameProcess::Char(' '),                        GameProcess::Char(' '),
    GameProcess::Char(' '),                        GameProcess::Char(' '),
    GameProcess::Char('r'),                        GameProcess::Char('q'),
    GameProcess::Char('Q'),                        GameProcess::Char('R'),
    GameProcess::MouseButton(0),                   GameProcess::MouseButton(2),
    GameProcess::SpecialKey(1),                    GameProcess::SpecialKey(106),
};

using Rules::onBoard;

bool isPress(const Event& e, unsigned char c) { return e.key == GameProcess::Char(c) && e.state == KeyState::Down; }

// Plays the events one by one and checks every state they lead to.
class Run {
public:
    // The first broken property, or empty while all hold.
    const std::string& failure() const { return failure_; }
    // The message doubles as the failure flag, so a reported failure must never have an empty
    // text.
    bool failed() const { return !failure_.empty(); }
    // The limit counts single events, so a walk or a press and release pair can be cut off
    // halfway.
    bool full() const { return events_.size() >= maxEvents; }
    const GameState& state() const { return state_; }

    // The event is stored before it is handled, because fail() describes the last stored event as
    // the culprit. Once a property is broken or the limit is reached, further events are dropped
    // and the state stays as it was.
    void apply(Event e) {
        if (failed() || full()) return;
        events_.push_back(e);
        const GameState before = state_;
        state_ = GameProcess::gameProcess(before, e.key, e.state);

        // What the events say about the tiles, independently of the handler.
        bool placed = false;
        // A new game is counted in whatever phase r is pressed. The space and q cases below are
        // judged on the state before the event, since handling it may already have moved the
        // cursor or filled the board.
        if (isPress(e, 'r')) {
            placements_ = 0;
            quitOnFullBoard_ = false;
        } else if (isPress(e, ' ') && before.stateNumber != GameProcess::stateFinished &&
                   Board::isAvailable(before.cursorPosition, before.boardState)) {
            ++placements_;
            placed = true;
        } else if (isPress(e, 'q') && isFull(before.boardState)) {
            // Stays set until the next r, because the phases it permits on a full board can
            // outlast the q press itself.
            quitOnFullBoard_ = true;
        }
        checkState(e, before, placed);
    }

private:
    // Compares with the number of cells, not N * N, because a border cell has two positions but
    // holds one tile.
    static bool isFull(const Board::BoardState& bs) {
        return bs.redTiles.size() + bs.blueTiles.size() == Board::cells().size();
    }

    // Needs at least one stored event.
    void fail(const std::string& what) {
        std::ostringstream os;
        os << "side " << N << ": " << what << "\n  after event " << events_.size() << " of the input: "
           << describe(events_.back()) << "\n  state: " << describe(state_) << "\n  the events so far:";
        // Long histories are cut to the last 40 events: with 100 stored, first is 60 and the text
        // says 60 earlier.
        const std::size_t first = events_.size() > 40 ? events_.size() - 40 : 0;
        if (first > 0) os << " ... (" << first << " earlier)";
        for (std::size_t k = first; k < events_.size(); ++k) os << (k == first ? " " : ", ") << describe(events_[k]);
        failure_ = os.str();
    }

    // Stops at the first broken property. The later checks lean on the earlier ones: the turn is
    // derived from placements_, which has by then been matched with the tiles. A check that must
    // run after every event belongs above the early return for unchanged tiles.
    void checkState(const Event& e, const GameState& before, bool placed) {
        const GameState& gs = state_;
        const Positions& red = gs.boardState.redTiles;
        const Positions& blue = gs.boardState.blueTiles;

        if (!onBoard(gs.cursorPosition)) return fail("the cursor left the board");
        const auto phase = gs.stateNumber;
        if (phase != 0 && phase != 1 && phase != 2 && phase != 3 && phase != 5)
            return fail("phase " + std::to_string(phase) + " is not one of 0, 1, 2, 3, 5");
        if ((e.state == KeyState::Up || e.key.kind == KeyKind::MouseButton) && !GameStates::sameFields(before, gs))
            return fail("a release or a mouse button changed the state; before: " + describe(before));
        if (placed && gs.cursorPosition != Cursor::startCursorPosition())
            return fail("after a placement the cursor is not on its start position");

        const std::size_t tiles = red.size() + blue.size();
        if (tiles != placements_)
            return fail(std::to_string(tiles) + " tiles on the board after " + std::to_string(placements_) +
                        " accepted placements since the last new game");
        // After 5 placements red must have (5 + 1) / 2 = 3 tiles and blue 5 / 2 = 2.
        if (red.size() != (placements_ + 1) / 2 || blue.size() != placements_ / 2)
            return fail("RED moves first and the colours alternate, but red has " + std::to_string(red.size()) +
                        " tiles and blue " + std::to_string(blue.size()));
        // Filling the board inverts the parity rule below. After 4 placements on an open board,
        // true != false gives RED; a board filled by an odd number of placements gives false !=
        // true, again RED, who made the last move.
        const bool full = tiles == Board::cells().size();
        // The player to move, or once the board is full the player who made the last move.
        const Board::Tile expectedTurn = (placements_ % 2 == 0) != full ? Board::RED : Board::BLUE;
        if (gs.turn != expectedTurn)
            return fail("the turn is " + Board::show(gs.turn) + ", not " + Board::show(expectedTurn));
        if (phase == GameProcess::stateFinished && !full) return fail("phase 3 on a board that is not full");
        // q on a finished game sets phase 5; a key handled before the next
        // frame treats it like phases 0 to 2, so a space press can then give 2.
        if (full && phase != GameProcess::stateFinished &&
            !(quitOnFullBoard_ && (phase == GameProcess::stateQuit || phase == GameProcess::stateNotAvailable)))
            return fail("the board is full but the phase is " + std::to_string(phase));

        // The checks that depend on the tiles alone, made whenever they
        // changed: the literal counts, which are slow, for the list that did.
        const bool redChanged = !boardChecked_ || checkedRed_ != red;
        const bool blueChanged = !boardChecked_ || checkedBlue_ != blue;
        if (!redChanged && !blueChanged) return;
        // Without this flag the first empty board would equal the initially empty saved lists and
        // go unchecked.
        boardChecked_ = true;
        checkedRed_ = red;
        checkedBlue_ = blue;
        checkBoard(gs.boardState, redChanged, blueChanged);
    }

    void checkBoard(const Board::BoardState& bs, bool redChanged, bool blueChanged) {
        const Positions& cs = Board::cells();
        std::set<CellPosition> seen;
        for (const Positions* tiles : {&bs.redTiles, &bs.blueTiles})
            for (CellPosition t : *tiles) {
                // This must come before the duplicate test: the two positions of one border cell
                // differ as values, so the set would not notice them as one cell unless both
                // colours store representatives.
                if (std::find(cs.begin(), cs.end(), t) == cs.end())
                    return fail("the tile position " + Board::show(t) + " is not a representative position");
                // One set serves both colours, so it catches a repeat within a list as well as a
                // cell held by red and blue.
                if (!seen.insert(t).second) return fail("the cell of " + Board::show(t) + " holds two tiles");
            }

        for (const auto& [changed, tiles, colour] : {std::tuple{redChanged, &bs.redTiles, "red"},
                                                     std::tuple{blueChanged, &bs.blueTiles, "blue"}}) {
            if (!changed) continue;
            const int fast = Board::eulerChar(*tiles), literal = Literal::eulerChar(*tiles);
            if (fast != literal)
                return fail("eulerChar of the " + std::string(colour) + " tiles is " + std::to_string(fast) +
                            ", the literal count " + std::to_string(literal));
        }

        const Positions empty = Board::emptyCells(bs);
        if (empty != Literal::emptyCells(bs))
            return fail("emptyCells gives " + Board::show(empty) + ", the literal form " +
                        Board::show(Literal::emptyCells(bs)));
        // The three passes of the board drawing.
        std::vector<CellPosition> drawn;
        for (const Positions* list : {&bs.redTiles, &bs.blueTiles, &empty}) {
            const Positions fast = Board::addIdenticals(*list);
            const Positions literal = Literal::addIdenticals(*list);
            if (fast != literal)
                return fail("addIdenticals of " + Board::show(*list) + " gives " + Board::show(fast) +
                            ", the literal form " + Board::show(literal));
            drawn.insert(drawn.end(), fast.begin(), fast.end());
        }
        // Sorting removes the order of the passes but keeps repeats, so a position painted twice
        // or left out makes the lists differ.
        std::sort(drawn.begin(), drawn.end());
        Positions all = Board::bigBoard();
        std::sort(all.begin(), all.end());
        if (drawn != all) return fail("the board drawing does not paint every position exactly once");
    }

    GameState state_ = GameProcess::startGameState();
    std::vector<Event> events_;
    // Counted from the events, never read from the state, so that it can contradict the handler.
    std::size_t placements_ = 0;
    bool quitOnFullBoard_ = false;
    bool boardChecked_ = false;
    Positions checkedRed_, checkedBlue_;
    std::string failure_;
};

// Both halves go through the full checks, and the release is expected to leave the state
// unchanged.
void pressAndRelease(Run& run, Key key) {
    run.apply({key, KeyState::Down});
    run.apply({key, KeyState::Up});
}

// Arrow presses towards target until the cursor stands there or stops moving.
void walkTo(Run& run, CellPosition target) {
    // Settles the row before the column, with UP lowering the row. The step bound ends the walk
    // even if the cursor keeps moving without arriving.
    for (int step = 0; step < 4 * N && !run.failed(); ++step) {
        const CellPosition c = run.state().cursorPosition;
        int arrow;
        if (c.row > target.row)
            arrow = GLUT_KEY_UP;
        else if (c.row < target.row)
            arrow = GLUT_KEY_DOWN;
        else if (c.column > target.column)
            arrow = GLUT_KEY_LEFT;
        else if (c.column < target.column)
            arrow = GLUT_KEY_RIGHT;
        else
            return;
        pressAndRelease(run, GameProcess::SpecialKey(arrow));
        // Also ends the walk when the run is full, since dropped events leave the cursor where it
        // is. Callers therefore cannot rely on the target being reached.
        if (run.state().cursorPosition == c) return;
    }
}

// The final state's frame, drawn into the recording stand-in: empty when it
// is as the state says and its board as the literal forms draw it, else
// what is wrong with it.
std::string checkFrame(const GameState& gs) {
    if (gs.stateNumber == GameProcess::stateQuit) return {};  // that frame ends the process
    // The board as the literal forms draw it: each pass's positions from the
    // literal lists, each corner from its own sine and cosine.
    GlRecorder::clear();
    Literal::renderBoard(gs.boardState);
    const std::vector<GlRecorder::Call> literalBoard = GlRecorder::calls();
    GlRecorder::clear();
    GameProcess::renderGameState(gs);
    // The board transform comes first: a translation, and a scaling on the scaled boards.
    const std::size_t boardStart = TessaryBuild::boardScaled ? 2 : 1;
    const auto& frame = GlRecorder::calls();
    // The size is tested first so that std::equal cannot read past the end of the frame. Calls
    // after the board are allowed here, as the status line follows it.
    const bool sameBoard = frame.size() >= boardStart + literalBoard.size() &&
                           std::equal(literalBoard.begin(), literalBoard.end(), frame.begin() + boardStart);
    long hexagons = 0;
    std::string text;
    for (const GlRecorder::Call& call : frame) {
        if (call.name == "glBegin" && std::get<std::int64_t>(call.args[0]) == 9) ++hexagons;
        if (call.name == "glutStrokeCharacter") text += static_cast<char>(std::get<std::int64_t>(call.args[1]));
    }
    // frame may refer to the recorder's own list, so nothing below may read it; the results needed
    // are already in sameBoard, hexagons and text.
    GlRecorder::clear();
    std::string problem;
    // Both positions of a border cell are drawn, hence N * N and not the number of cells.
    if (hexagons != N * N) problem = "the frame draws " + std::to_string(hexagons) + " hexagons";
    if (problem.empty() && !sameBoard) problem = "the frame draws the board otherwise than the literal forms do";
    const std::string line = GameProcess::statusLine(gs);
    if (problem.empty() && text != line)
        problem = "the frame writes \"" + text + "\", the status line is \"" + line + "\"";
    // The closing comma keeps an expected value of 1 from matching the start of 12.
    const std::string values = "e(RED)=" + std::to_string(Literal::eulerChar(gs.boardState.redTiles)) +
                               ", e(BLUE)=" + std::to_string(Literal::eulerChar(gs.boardState.blueTiles)) + ", ";
    if (problem.empty() && line.find(values) == std::string::npos)
        problem = "the status line \"" + line + "\" lacks \"" + values + "\"";
    if (problem.empty()) return {};
    return "side " + std::to_string(N) + ": " + problem + "\n  state: " + describe(gs);
}

}  // namespace

// An empty input is valid: it applies no event and checks the frame of the start state.
std::string check(const std::uint8_t* data, std::size_t size) {
    Run run;
    std::size_t at = 0;
    while (at < size && !run.failed() && !run.full()) {
        const std::uint8_t op = data[at++];
        const KeyState state = (op & 0x80) != 0 ? KeyState::Up : KeyState::Down;
        // Bit 7 holds the key state, bits 4 to 6 the kind. Opcode 0x84 has kind 0 and index 4, a
        // release of space.
        const int kind = (op >> 4) & 0x7;
        if (kind <= 2) {
            run.apply({commonKeys[op & 0x0f], state});
            continue;
        }
        // The other kinds need an argument byte; an opcode without one ends the input, and the
        // final frame is still checked.
        if (at == size) break;
        const std::uint8_t arg = data[at++];
        switch (kind) {
            case 3: run.apply({GameProcess::Char(arg), state}); break;
            case 4: run.apply({GameProcess::SpecialKey(arg), state}); break;
            case 5: run.apply({GameProcess::MouseButton(arg), state}); break;
            case 6:
                // The low half of arg picks the row, the high half the column. On side 5, arg 0x37
                // gives row 1 + 7 % 5 = 3 and column 1 + 3 % 5 = 4.
                walkTo(run, {1 + arg % 16 % N, 1 + arg / 16 % N});
                pressAndRelease(run, GameProcess::Char(' '));
                break;
            // Searches from cell arg onwards, wrapping round, for a free one, so two input bytes
            // can place a tile even on a nearly full board. If no cell is free there is no walk,
            // and space is pressed where the cursor stands.
            default: {
                const Positions& cs = Board::cells();
                const Board::BoardState& bs = run.state().boardState;
                for (std::size_t k = 0; k < cs.size(); ++k) {
                    const CellPosition c = cs[(arg + k) % cs.size()];
                    if (!Board::isAvailable(c, bs)) continue;
                    // Odd opcodes aim at the other position of a border cell.
                    walkTo(run, (op & 1) != 0 && Board::isOnBorder(c) ? Board::partner(c) : c);
                    break;
                }
                pressAndRelease(run, GameProcess::Char(' '));
            }
        }
    }
    if (run.failed()) return run.failure();
    return checkFrame(run.state());
}

}  // namespace KeyEventFuzz
