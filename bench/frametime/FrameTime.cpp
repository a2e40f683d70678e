// A shared library to preload into a game program (LD_PRELOAD): it wraps
// the OpenGL and GLUT functions that the display handler calls, forwards
// each call to the real one, and times every frame from its glClear to the
// return of its glutSwapBuffers, split into the time spent inside those
// calls and the rest: the program's own work.
//
// Calls that the libraries make among themselves (GLUT's stroke font draws
// through OpenGL) are forwarded untimed; they count as part of the outer call.
//
// The frames are written at exit to the file named by TESSARY_FRAME_TIMES
// (default frame-times.txt), one line per frame, times in nanoseconds:
//   frame TOTAL INSIDE_GL CALLS HEXAGONS GRAY_HEXAGONS
// preceded by "renderer NAME" and "overhead_ns_per_call X", the own time
// that one timed call adds by itself (measured at load; see calibrate).
//
// Times are read from the monotonic clock (CLOCK_MONOTONIC) on every
// machine. A read costs more than a cycle counter's; calibrate measures that
// cost where the timer runs. A clock whose steps are coarser than one call
// still gives the right sums on average over the hundreds of calls of a frame.
#include <GL/gl.h>
#include <GL/glut.h>
#include <dlfcn.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Frame {
    std::uint64_t total;
    std::uint64_t insideGl;
    std::uint32_t calls;
    std::uint32_t hexagons;
    std::uint32_t grayHexagons;
};

double overheadNsPerCall = 0.0;

bool inFrame = false;
int depth = 0;
std::uint64_t frameStart = 0;
Frame current{};
bool inPolygon = false;
std::vector<Frame>* frames = nullptr;
std::string renderer = "unknown";

// The real functions, found at load.
void (*next_glClear)(GLbitfield) = nullptr;
void (*next_glutSwapBuffers)() = nullptr;
void (*next_glBegin)(GLenum) = nullptr;
void (*next_glEnd)() = nullptr;
void (*next_glColor3f)(GLfloat, GLfloat, GLfloat) = nullptr;
void (*next_glVertex2f)(GLfloat, GLfloat) = nullptr;
void (*next_glTranslatef)(GLfloat, GLfloat, GLfloat) = nullptr;
void (*next_glScalef)(GLfloat, GLfloat, GLfloat) = nullptr;
void (*next_glLoadIdentity)() = nullptr;
void (*next_glLineWidth)(GLfloat) = nullptr;
void (*next_glutStrokeCharacter)(void*, int) = nullptr;
const GLubyte* (*next_glGetString)(GLenum) = nullptr;

std::uint64_t nowNs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::uint64_t>(t.tv_sec) * 1000000000u + static_cast<std::uint64_t>(t.tv_nsec);
}

template <typename Fn>
Fn real(const char* name) {
    void* p = dlsym(RTLD_NEXT, name);
    if (p == nullptr) {
        std::fprintf(stderr, "frametime: %s not found in the libraries after this one\n", name);
        std::abort();
    }
    return reinterpret_cast<Fn>(p);
}

// Forwards one call; times it when it is a call of the program's own inside a frame.
template <typename Fn, typename... Args>
void forward(Fn fn, Args... args) {
    if (!inFrame || depth > 0) {
        ++depth;
        fn(args...);
        --depth;
        return;
    }
    ++depth;
    const std::uint64_t begin = nowNs();
    fn(args...);
    const std::uint64_t end = nowNs();
    --depth;
    current.insideGl += end - begin;
    ++current.calls;
}

void noCall(int) {}
void (*volatile calibrationTarget)(int) = noCall;
// Stands for one of the wrappers below, reached through a pointer as the
// program reaches them through its procedure linkage table.
void calibrationWrapper(int k) { forward(calibrationTarget, k); }
void (*volatile calibrationEntry)(int) = calibrationWrapper;

// The own time that timing adds to each call: calls of an empty function,
// timed like the real ones, back to back, leave nothing but that.
void calibrate() {
    constexpr int rounds = 200000;
    for (int attempt = 0; attempt < 5; ++attempt) {
        current = Frame{};
        inFrame = true;
        const std::uint64_t begin = nowNs();
        for (int k = 0; k < rounds; ++k) calibrationEntry(k);
        const std::uint64_t end = nowNs();
        inFrame = false;
        const double perCall = static_cast<double>(end - begin - current.insideGl) / rounds;
        if (attempt == 0 || perCall < overheadNsPerCall) overheadNsPerCall = perCall;
    }
    current = Frame{};
}

__attribute__((constructor)) void start() {
    next_glClear = real<void (*)(GLbitfield)>("glClear");
    next_glutSwapBuffers = real<void (*)()>("glutSwapBuffers");
    next_glBegin = real<void (*)(GLenum)>("glBegin");
    next_glEnd = real<void (*)()>("glEnd");
    next_glColor3f = real<void (*)(GLfloat, GLfloat, GLfloat)>("glColor3f");
    next_glVertex2f = real<void (*)(GLfloat, GLfloat)>("glVertex2f");
    next_glTranslatef = real<void (*)(GLfloat, GLfloat, GLfloat)>("glTranslatef");
    next_glScalef = real<void (*)(GLfloat, GLfloat, GLfloat)>("glScalef");
    next_glLoadIdentity = real<void (*)()>("glLoadIdentity");
    next_glLineWidth = real<void (*)(GLfloat)>("glLineWidth");
    next_glutStrokeCharacter = real<void (*)(void*, int)>("glutStrokeCharacter");
    next_glGetString = real<const GLubyte* (*)(GLenum)>("glGetString");
    frames = new std::vector<Frame>;
    frames->reserve(1 << 16);
    calibrate();
}

__attribute__((destructor)) void finish() {
    if (frames == nullptr) return;
    const char* name = std::getenv("TESSARY_FRAME_TIMES");
    std::FILE* out = std::fopen(name != nullptr ? name : "frame-times.txt", "w");
    if (out == nullptr) return;
    std::fprintf(out, "renderer %s\n", renderer.c_str());
    std::fprintf(out, "overhead_ns_per_call %.2f\n", overheadNsPerCall);
    for (const Frame& f : *frames)
        std::fprintf(out, "frame %llu %llu %u %u %u\n", static_cast<unsigned long long>(f.total),
                     static_cast<unsigned long long>(f.insideGl), f.calls, f.hexagons, f.grayHexagons);
    std::fclose(out);
}

}  // namespace

extern "C" {

void glClear(GLbitfield mask) {
    if (depth == 0) {
        if (renderer == "unknown") {
            if (const GLubyte* s = next_glGetString(GL_RENDERER)) renderer = reinterpret_cast<const char*>(s);
        }
        current = Frame{};
        inFrame = true;
        frameStart = nowNs();
    }
    forward(next_glClear, mask);
}

void glutSwapBuffers() {
    forward(next_glutSwapBuffers);
    if (depth == 0 && inFrame) {
        current.total = nowNs() - frameStart;
        inFrame = false;
        if (frames->size() < frames->capacity()) frames->push_back(current);
    }
}

void glBegin(GLenum mode) {
    if (depth == 0 && inFrame && mode == GL_POLYGON) {
        ++current.hexagons;
        inPolygon = true;
    }
    forward(next_glBegin, mode);
}

void glEnd() {
    if (depth == 0) inPolygon = false;
    forward(next_glEnd);
}

void glColor3f(GLfloat r, GLfloat g, GLfloat b) {
    if (depth == 0 && inFrame && inPolygon && r == 0.5f && g == 0.5f && b == 0.5f) ++current.grayHexagons;
    forward(next_glColor3f, r, g, b);
}

void glVertex2f(GLfloat x, GLfloat y) {
    forward(next_glVertex2f, x, y);
}

void glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    forward(next_glTranslatef, x, y, z);
}

void glScalef(GLfloat x, GLfloat y, GLfloat z) {
    forward(next_glScalef, x, y, z);
}

void glLoadIdentity() {
    forward(next_glLoadIdentity);
}

void glLineWidth(GLfloat w) {
    forward(next_glLineWidth, w);
}

void glutStrokeCharacter(void* font, int character) {
    forward(next_glutStrokeCharacter, font, character);
}

}  // extern "C"
