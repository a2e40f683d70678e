/*
 * Wires GLUT's callbacks to a single game state. Keyboard, special-key and mouse events are
 * wrapped as GameProcess keys and pass through keyboardMouseHandler, which updates the state
 * behind holder and asks for a redraw; displayHandler then draws that state. startUp must set
 * holder before the main loop runs, since the handlers dereference it unchecked.
 */
#include "Main.h"

#include <GL/glut.h>

#include "TessaryBuild.h"

namespace Main {

namespace {

using GameProcess::Key;
using GameProcess::KeyState;

// GameProcess names the arrow keys by their codes, free of GL headers: they
// must be the codes GLUT passes to the special-key callbacks.
static_assert(GameProcess::KeyLeft == GLUT_KEY_LEFT && GameProcess::KeyUp == GLUT_KEY_UP &&
              GameProcess::KeyRight == GLUT_KEY_RIGHT && GameProcess::KeyDown == GLUT_KEY_DOWN);

// Reached by the handlers, since GLUT's callbacks carry no user data.
GameProcess::GameStateHolder* holder = nullptr;

void keyboard(unsigned char c, int, int) { keyboardMouseHandler(GameProcess::Char(c), KeyState::Down); }
void keyboardUp(unsigned char c, int, int) { keyboardMouseHandler(GameProcess::Char(c), KeyState::Up); }
void special(int code, int, int) { keyboardMouseHandler(GameProcess::SpecialKey(code), KeyState::Down); }
void specialUp(int code, int, int) { keyboardMouseHandler(GameProcess::SpecialKey(code), KeyState::Up); }
void mouse(int button, int state, int, int) {
    keyboardMouseHandler(GameProcess::MouseButton(button), state == GLUT_DOWN ? KeyState::Down : KeyState::Up);
}

}  // namespace

void displayHandler() {
    glClear(GL_COLOR_BUFFER_BIT);
    // The matrix outlasts a frame, so without this reset transforms left by the previous drawing
    // would carry over.
    glLoadIdentity();
    GameProcess::renderGameStateIORef(*holder);
    glutSwapBuffers();
}

void keyboardMouseHandler(Key key, KeyState keyState) {
    GameProcess::gameProcessIORef(*holder, key, keyState);
    glutPostRedisplay();
}

void reshapeViewport(int width, int height) {
    glViewport(0, 0, width, height);
    glutPostRedisplay();
}

void startUp(int argc, char** argv) {
    // Static storage keeps the state alive for as long as a callback can reach it through holder.
    static GameProcess::GameStateHolder gameState{GameProcess::startGameState()};
    holder = &gameState;
    glutInit(&argc, argv);
    // displayHandler relies on the back buffer: it draws there and glutSwapBuffers shows the
    // finished frame.
    glutInitDisplayMode(GLUT_DOUBLE);
    glutCreateWindow(TessaryBuild::title);
    glutReshapeWindow(600, 600);
    glutDisplayFunc(displayHandler);
    glutKeyboardFunc(keyboard);
    glutKeyboardUpFunc(keyboardUp);
    glutSpecialFunc(special);
    glutSpecialUpFunc(specialUp);
    glutMouseFunc(mouse);
    glutReshapeFunc(reshapeViewport);
    glutMainLoop();
}

}  // namespace Main
