// Key events and game states as the tests and the fuzzer compare and show them.
#pragma once

#include <sstream>
#include <string>

#include "Board.h"
#include "GameProcess.h"

namespace GameStates {

struct Event {
    GameProcess::Key key;
    GameProcess::KeyState state;
};

inline std::string describe(const Event& e) {
    std::ostringstream os;
    switch (e.key.kind) {
        case GameProcess::KeyKind::Char:
            os << "Char " << e.key.value;
            if (e.key.value > 32 && e.key.value < 127) os << " '" << static_cast<char>(e.key.value) << "'";
            break;
        case GameProcess::KeyKind::SpecialKey: os << "SpecialKey " << e.key.value; break;
        case GameProcess::KeyKind::MouseButton: os << "MouseButton " << e.key.value; break;
    }
    os << (e.state == GameProcess::KeyState::Down ? " Down" : " Up");
    return os.str();
}

inline std::string describe(const GameProcess::GameState& gs) {
    std::ostringstream os;
    os << "{board " << Board::show(gs.boardState) << ", cursor " << Board::show(gs.cursorPosition) << ", turn "
       << Board::show(gs.turn) << ", phase " << gs.stateNumber << "}";
    return os.str();
}

// GameState has no equality of its own; the tests need every field equal,
// the order of the tile lists included.
inline bool sameFields(const GameProcess::GameState& a, const GameProcess::GameState& b) {
    return a.boardState.redTiles == b.boardState.redTiles && a.boardState.blueTiles == b.boardState.blueTiles &&
           a.cursorPosition == b.cursorPosition && a.turn == b.turn && a.stateNumber == b.stateNumber;
}

}  // namespace GameStates
