/*
 * Defines the OpenGL and GLUT functions so that each call is appended to one shared list instead
 * of reaching a display. The GLUT registration functions also store their callback, so a test can
 * fetch it through callbacks() and invoke it directly. Tests clear the list, run the drawing code,
 * then compare calls() with expected calls built by call(). All state is global and
 * unsynchronised, so everything must run on one thread.
 */
#include "GlRecorder.h"

#include <GL/gl.h>
#include <GL/glut.h>

#include <bit>
#include <sstream>
#include <utility>

namespace GlRecorder {

namespace {

std::vector<Call> recorded;
// clear() leaves these alone, so a callback registered in one test is still here in the next.
Callbacks registered;

void record(std::string name, std::vector<Arg> args = {}) { recorded.push_back({std::move(name), std::move(args)}); }

// Widens to the same variant alternative that the header's i() yields; sameArg would reject any
// other.
Arg e(GLenum v) { return static_cast<std::int64_t>(v); }

// The alternatives must match before the values count: integer 1 and float 1.0f differ. This check
// also keeps std::get<float>(b) from throwing.
bool sameArg(const Arg& a, const Arg& b) {
    if (a.index() != b.index()) return false;
    // Comparing bits tells 0.0f from -0.0f and lets a NaN equal an identical NaN; a plain == would
    // do the opposite in both cases.
    if (const float* x = std::get_if<float>(&a)) return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

void showArg(std::ostream& os, const Arg& a) {
    if (const float* x = std::get_if<float>(&a)) {
        // A separate stream keeps the precision and hex settings from leaking into os. Nine digits
        // tell any two finite floats apart, and 1.0f shows as 1 [0x3f800000].
        std::ostringstream s;
        s.precision(9);
        s << *x << " [0x" << std::hex << std::bit_cast<std::uint32_t>(*x) << "]";
        os << s.str();
    } else if (const std::int64_t* n = std::get_if<std::int64_t>(&a)) {
        os << *n;
    } else if (const std::string* str = std::get_if<std::string>(&a)) {
        os << '"' << *str << '"';
    } else {
        os << "ptr " << std::get<Pointer>(a).value;
    }
}

}  // namespace

bool operator==(const Call& a, const Call& b) {
    if (a.name != b.name || a.args.size() != b.args.size()) return false;
    for (std::size_t k = 0; k < a.args.size(); ++k)
        if (!sameArg(a.args[k], b.args[k])) return false;
    return true;
}

std::ostream& operator<<(std::ostream& os, const Call& c) {
    os << c.name << "(";
    for (std::size_t k = 0; k < c.args.size(); ++k) {
        if (k != 0) os << ", ";
        showArg(os, c.args[k]);
    }
    return os << ")";
}

std::string show(const Call& c) {
    std::ostringstream os;
    os << c;
    return os.str();
}

Call call(std::string name, std::vector<Arg> args) { return {std::move(name), std::move(args)}; }

// This is the live list, not a copy: later calls extend it and clear() empties it.
const std::vector<Call>& calls() { return recorded; }
void clear() { recorded.clear(); }
const Callbacks& callbacks() { return registered; }

}  // namespace GlRecorder

using GlRecorder::Arg;
using GlRecorder::record;

// ---- OpenGL ----

void glBegin(GLenum mode) { record("glBegin", {GlRecorder::e(mode)}); }
void glEnd() { record("glEnd"); }
void glColor3f(GLfloat r, GLfloat g, GLfloat b) { record("glColor3f", {r, g, b}); }
void glVertex2f(GLfloat x, GLfloat y) { record("glVertex2f", {x, y}); }
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) { record("glTranslatef", {x, y, z}); }
void glScalef(GLfloat x, GLfloat y, GLfloat z) { record("glScalef", {x, y, z}); }
void glLoadIdentity() { record("glLoadIdentity"); }
void glLineWidth(GLfloat w) { record("glLineWidth", {w}); }
void glClear(GLbitfield mask) { record("glClear", {GlRecorder::e(mask)}); }
void glViewport(GLint x, GLint y, GLsizei w, GLsizei h) {
    record("glViewport", {std::int64_t{x}, std::int64_t{y}, std::int64_t{w}, std::int64_t{h}});
}

// ---- GLUT ----

void* glutStrokeRoman = nullptr;

void glutStrokeCharacter(void* font, int character) {
    record("glutStrokeCharacter", {GlRecorder::Pointer{font}, std::int64_t{character}});
}
void glutSwapBuffers() { record("glutSwapBuffers"); }
void glutPostRedisplay() { record("glutPostRedisplay"); }
void glutInit(int* argc, char** argv) {
    // The count comes first, then a copy of each string, so argc 2 gives three arguments. Unlike
    // real GLUT, argc and argv are left unchanged.
    std::vector<Arg> args{std::int64_t{*argc}};
    for (int k = 0; k < *argc; ++k) args.emplace_back(std::string(argv[k]));
    record("glutInit", std::move(args));
}
void glutInitDisplayMode(unsigned int mode) { record("glutInitDisplayMode", {std::int64_t{mode}}); }
int glutCreateWindow(const char* title) {
    record("glutCreateWindow", {std::string(title)});
    return 1;
}
void glutReshapeWindow(int w, int h) { record("glutReshapeWindow", {std::int64_t{w}, std::int64_t{h}}); }
void glutDisplayFunc(void (*cb)()) {
    // The callback is kept outside the recorded call, so comparing call lists shows that one was
    // registered but not which.
    GlRecorder::registered.display = cb;
    record("glutDisplayFunc");
}
void glutKeyboardFunc(void (*cb)(unsigned char, int, int)) {
    GlRecorder::registered.keyboard = cb;
    record("glutKeyboardFunc");
}
void glutKeyboardUpFunc(void (*cb)(unsigned char, int, int)) {
    GlRecorder::registered.keyboardUp = cb;
    record("glutKeyboardUpFunc");
}
void glutSpecialFunc(void (*cb)(int, int, int)) {
    GlRecorder::registered.special = cb;
    record("glutSpecialFunc");
}
void glutSpecialUpFunc(void (*cb)(int, int, int)) {
    GlRecorder::registered.specialUp = cb;
    record("glutSpecialUpFunc");
}
void glutMouseFunc(void (*cb)(int, int, int, int)) {
    GlRecorder::registered.mouse = cb;
    record("glutMouseFunc");
}
void glutReshapeFunc(void (*cb)(int, int)) {
    GlRecorder::registered.reshape = cb;
    record("glutReshapeFunc");
}
void glutMainLoop() {
    record("glutMainLoop");
    // Real GLUT never returns from here, so throwing keeps the caller's following statements from
    // running. The call is recorded first and stays visible after the catch.
    throw GlRecorder::MainLoopEntered{};
}
