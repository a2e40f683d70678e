// The process's entry: the start-up of module Main, which ends in GLUT's
// main loop.
#include "Main.h"

int main(int argc, char** argv) { Main::startUp(argc, argv); }
