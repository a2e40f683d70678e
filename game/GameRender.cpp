// The drawing of one frame.
#include <GL/glut.h>

#include <cstdlib>

#include "Cursor.h"
#include "GameProcess.h"
#include "TessaryBuild.h"

namespace GameProcess {

void renderGameState(const GameState& gs) {
    // The quit key only sets the phase; the process ends here, at the next frame, before anything
    // is drawn.
    if (gs.stateNumber == stateQuit) std::exit(0);
    // OpenGL applies the later call to a vertex first, so a scaled board is scaled about its own
    // origin and then moved.
    glTranslatef(TessaryBuild::boardOffsetX, TessaryBuild::boardOffsetY, 0.0f);
    if constexpr (TessaryBuild::boardScaled)
        glScalef(TessaryBuild::boardScale, TessaryBuild::boardScale, 1.0f);
    Board::renderBoard(gs.boardState);
    Cursor::renderCursor(gs.cursorPosition);
    // The status line is placed in the window's own coordinates.
    glLoadIdentity();
    glTranslatef(-0.8f, -0.7f, 0.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glLineWidth(1.0f);
    glScalef(0.0005f, 0.0008f, 0.001f);
    // Each character moves the origin on by its own width, so no position is worked out here.
    for (unsigned char ch : statusLine(gs)) glutStrokeCharacter(GLUT_STROKE_ROMAN, ch);
}

void renderGameStateIORef(const GameStateHolder& holder) { renderGameState(holder.state); }

}  // namespace GameProcess
