// The program's entry: the game-state holder and GLUT's handlers.
#pragma once

#include "GameProcess.h"

namespace Main {

void displayHandler();
void keyboardMouseHandler(GameProcess::Key key, GameProcess::KeyState keyState);
void reshapeViewport(int width, int height);

}  // namespace Main
