// A recording stand-in for the OpenGL and GLUT functions the game calls.
// Test programs link it in place of libGL and freeglut; every call is kept
// with its arguments, floats compared bit for bit.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace GlRecorder {

struct Pointer {
    const void* value;
    friend bool operator==(const Pointer&, const Pointer&) = default;
};

using Arg = std::variant<std::int64_t, float, std::string, Pointer>;

struct Call {
    std::string name;
    std::vector<Arg> args;
};

// Same name and arguments; floats must have the same bits.
bool operator==(const Call& a, const Call& b);
std::ostream& operator<<(std::ostream& os, const Call& c);
std::string show(const Call& c);

// Builders for expected calls.
Call call(std::string name, std::vector<Arg> args = {});
inline Arg i(std::int64_t v) { return v; }
inline Arg f(float v) { return v; }

const std::vector<Call>& calls();
void clear();

// The callbacks handed to GLUT so far.
struct Callbacks {
    void (*display)() = nullptr;
    void (*keyboard)(unsigned char, int, int) = nullptr;
    void (*keyboardUp)(unsigned char, int, int) = nullptr;
    void (*special)(int, int, int) = nullptr;
    void (*specialUp)(int, int, int) = nullptr;
    void (*mouse)(int, int, int, int) = nullptr;
    void (*reshape)(int, int) = nullptr;
};
const Callbacks& callbacks();

// Thrown by the stand-in glutMainLoop, which cannot loop in a test.
struct MainLoopEntered {};

}  // namespace GlRecorder
