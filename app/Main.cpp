#include "Main.h"

#include <GL/glut.h>

#include "TessaryBuild.h"

namespace Main {

namespace {

using GameProcess::Key;
using GameProcess::KeyState;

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

}  // namespace Main

int main(int argc, char** argv) {
    static GameProcess::GameStateHolder holder{GameProcess::startGameState()};
    Main::holder = &holder;
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutCreateWindow(TessaryBuild::title);
    glutReshapeWindow(600, 600);
    glutDisplayFunc(Main::displayHandler);
    glutKeyboardFunc(Main::keyboard);
    glutKeyboardUpFunc(Main::keyboardUp);
    glutSpecialFunc(Main::special);
    glutSpecialUpFunc(Main::specialUp);
    glutMouseFunc(Main::mouse);
    glutReshapeFunc(Main::reshapeViewport);
    glutMainLoop();
}
