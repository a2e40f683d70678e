// Included ahead of the program's entry when it is built for the tests:
// there its main is an ordinary function, and this tells the compiler that
// GLUT's main loop never comes back to it (the stand-in throws instead).
#pragma once

extern "C" [[noreturn]] void glutMainLoop(void);
