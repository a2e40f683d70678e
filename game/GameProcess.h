// The game: its state, the key handler and the drawing of one frame.
#pragma once

#include <cstdint>
#include <string>

#include "Board.h"

namespace GameProcess {

using Phase = std::int64_t;

inline constexpr Phase stateStart = 0;
inline constexpr Phase stateRunning = 1;
inline constexpr Phase stateNotAvailable = 2;
inline constexpr Phase stateFinished = 3;
inline constexpr Phase stateQuit = 5;

struct GameState {
    Board::BoardState boardState;
    Board::CellPosition cursorPosition;
    Board::Tile turn;  // once the game is over, the player who made the last move
    Phase stateNumber;
};

inline const Board::BoardState& boardState(const GameState& gs) { return gs.boardState; }
inline Board::CellPosition cursorPosition(const GameState& gs) { return gs.cursorPosition; }
inline Board::Tile turn(const GameState& gs) { return gs.turn; }
inline Phase stateNumber(const GameState& gs) { return gs.stateNumber; }

const GameState& startGameState();

// The phase set from the board alone: stateFinished or stateRunning.
GameState isFinishedState(const GameState& gs);
// The move passed to the other colour, unless the phase is stateFinished or later.
GameState turnChange(const GameState& gs);
GameState cursorReset(const GameState& gs);
// One row or column further; the board's limits are the caller's to keep.
GameState cursorUp(const GameState& gs);
GameState cursorDown(const GameState& gs);
GameState cursorLeft(const GameState& gs);
GameState cursorRight(const GameState& gs);
GameState putTileState(const GameState& gs, Board::Tile t);
GameState stateNumChange(const GameState& gs, Phase n);
bool areAdjacent(Board::CellPosition p, Board::CellPosition q);

// ---- key events ----

enum class KeyKind { Char, SpecialKey, MouseButton };

struct Key {
    KeyKind kind;
    int value;
    friend bool operator==(const Key&, const Key&) = default;
};

inline constexpr Key Char(unsigned char c) { return {KeyKind::Char, c}; }
inline constexpr Key SpecialKey(int code) { return {KeyKind::SpecialKey, code}; }
inline constexpr Key MouseButton(int button) { return {KeyKind::MouseButton, button}; }

// GLUT's special-key codes of the arrow keys.
inline constexpr int KeyLeft = 100;
inline constexpr int KeyUp = 101;
inline constexpr int KeyRight = 102;
inline constexpr int KeyDown = 103;

enum class KeyState { Down, Up };

// The next game state after one key event.
GameState gameProcess(const GameState& gs, Key key, KeyState keyState);

// The one mutable cell of the program: the current game state.
struct GameStateHolder {
    GameState state;
};

void gameProcessIORef(GameStateHolder& holder, Key key, KeyState keyState);

// ---- the frame ----

// "Turn of RED,  e(RED)=0, e(BLUE)=0, Start" and its siblings.
std::string statusLine(const GameState& gs);

// Draws the board, the cursor and the status line; in stateQuit ends the process with status 0.
void renderGameState(const GameState& gs);
void renderGameStateIORef(const GameStateHolder& holder);

}  // namespace GameProcess
