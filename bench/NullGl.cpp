// OpenGL and GLUT functions that do nothing, for timing the frame's own work
// without any drawing. Only the calls that the frame makes are here.
#include <GL/gl.h>
#include <GL/glut.h>

void glBegin(GLenum) {}
void glEnd() {}
void glColor3f(GLfloat, GLfloat, GLfloat) {}
void glVertex2f(GLfloat, GLfloat) {}
void glTranslatef(GLfloat, GLfloat, GLfloat) {}
void glScalef(GLfloat, GLfloat, GLfloat) {}
void glLoadIdentity() {}
void glLineWidth(GLfloat) {}

void* glutStrokeRoman = nullptr;
void glutStrokeCharacter(void*, int) {}
