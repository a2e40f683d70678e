/*
 * Turns key events into new game states and words the status line. Each step copies the GameState
 * it is given and changes one field of the copy, so steps can be chained without touching the old
 * state. gameProcess picks the steps for a key, and gameProcessIORef stores the result over the
 * held state. Free cells and the end of play are asked of Board, while the cursor's limits are
 * kept here.
 */
#include "GameProcess.h"

#include "Cursor.h"

namespace GameProcess {

using Board::CellPosition;

const GameState& startGameState() {
    static const GameState start{Board::startBoardState(), Cursor::startCursorPosition(), Board::RED, stateStart};
    return start;
}

GameState isFinishedState(const GameState& gs) {
    GameState next = gs;
    // The phase is overwritten whatever it was, so a placed tile also clears stateStart or
    // stateNotAvailable.
    next.stateNumber = Board::isFinished(gs.boardState) ? stateFinished : stateRunning;
    return next;
}

GameState turnChange(const GameState& gs) {
    if (gs.stateNumber >= stateFinished) return gs;
    GameState next = gs;
    next.turn = gs.turn == Board::RED ? Board::BLUE : Board::RED;
    return next;
}

GameState cursorReset(const GameState& gs) {
    GameState next = gs;
    next.cursorPosition = Cursor::startCursorPosition();
    return next;
}

namespace {

GameState cursorMovedBy(const GameState& gs, Board::Coord rows, Board::Coord columns) {
    GameState next = gs;
    next.cursorPosition = {gs.cursorPosition.row + rows, gs.cursorPosition.column + columns};
    return next;
}

}  // namespace

GameState cursorUp(const GameState& gs) { return cursorMovedBy(gs, -1, 0); }
GameState cursorDown(const GameState& gs) { return cursorMovedBy(gs, 1, 0); }
GameState cursorLeft(const GameState& gs) { return cursorMovedBy(gs, 0, -1); }
GameState cursorRight(const GameState& gs) { return cursorMovedBy(gs, 0, 1); }

GameState putTileState(const GameState& gs, Board::Tile t) {
    GameState next = gs;
    next.boardState = Board::putTile(t, gs.cursorPosition, gs.boardState);
    return next;
}

GameState stateNumChange(const GameState& gs, Phase n) {
    GameState next = gs;
    next.stateNumber = n;
    return next;
}

bool areAdjacent(CellPosition p, CellPosition q) { return Board::bAdj(p, q); }

GameState gameProcess(const GameState& gs, Key key, KeyState keyState) {
    const bool down = keyState == KeyState::Down;
    const CellPosition c = gs.cursorPosition;
    const Board::Coord N = Board::boardSize;
    // Quit and restart come before the finished check, so both still work once the game is over.
    if (key == Char('q') && down) return stateNumChange(gs, stateQuit);
    if (key == Char('r') && down) return startGameState();
    if (gs.stateNumber == stateFinished) return gs;
    if (key == Char(' ') && down) {
        // The calls run from the inside out: the tile goes down, the phase is read from the new
        // board, and then the turn passes, because turnChange looks at that phase.
        if (Board::isAvailable(c, gs.boardState))
            return cursorReset(turnChange(isFinishedState(putTileState(gs, gs.turn))));
        // Turn and cursor stay as they were, so the same player can move on and try again.
        return stateNumChange(gs, stateNotAvailable);
    }
    if (!down) return gs;
    // Rows and columns run from 1 to N; a move past an edge matches none of these lines and leaves
    // the state unchanged.
    if (key == SpecialKey(KeyLeft) && c.column != 1) return cursorLeft(gs);
    if (key == SpecialKey(KeyRight) && c.column != N) return cursorRight(gs);
    if (key == SpecialKey(KeyUp) && c.row != 1) return cursorUp(gs);
    if (key == SpecialKey(KeyDown) && c.row != N) return cursorDown(gs);
    return gs;
}

void gameProcessIORef(GameStateHolder& holder, Key key, KeyState keyState) {
    holder.state = gameProcess(holder.state, key, keyState);
}

std::string statusLine(const GameState& gs) {
    const int redValue = Board::eulerChar(Board::redTiles(gs.boardState));
    const int blueValue = Board::eulerChar(Board::blueTiles(gs.boardState));
    std::string line = "Turn of " + Board::show(gs.turn) + ", ";
    // RED is one letter shorter than BLUE, and the space makes up for it.
    if (gs.turn == Board::RED) line += " ";
    line += "e(RED)=" + std::to_string(redValue) + ", e(BLUE)=" + std::to_string(blueValue) + ", ";
    if (gs.stateNumber == stateStart)
        line += "Start";
    else if (gs.stateNumber == stateNotAvailable)
        line += "Not available.";
    else if (gs.stateNumber == stateFinished)
        line += redValue > blueValue ? "RED WON!" : "BLUE WON!";
    return line;
}

}  // namespace GameProcess
