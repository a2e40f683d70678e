// The program's entry: the game-state holder and GLUT's handlers.
#pragma once

#include "GameProcess.h"

namespace Main {

// The start-up of the program, from making the game-state holder to
// entering GLUT's main loop, which does not come back.
void startUp(int argc, char** argv);

void displayHandler();
void keyboardMouseHandler(GameProcess::Key key, GameProcess::KeyState keyState);
void reshapeViewport(int width, int height);

}  // namespace Main
