// Helpers shared by the drawing tests: expected GL calls built independently
// of the drawing code, and a comparison that names the first differing call.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Board.h"
#include "GlRecorder.h"
#include "Printers.h"
#include "Rules.h"
#include "SameCalls.h"

namespace RenderTesting {

using Board::CellPosition;
using Board::Coord;
using Board::Positions;
using GlRecorder::Call;
using Calls = std::vector<Call>;

inline constexpr Coord N = Board::boardSize;

// Starts every test with an empty call record.
class Recorded : public ::testing::Test {
protected:
    void SetUp() override { GlRecorder::clear(); }
};

struct Point {
    float x;
    float y;
};

struct Rgb {
    float red;
    float green;
    float blue;
};

inline constexpr Rgb redRgb{1.0f, 0.0f, 0.0f};
inline constexpr Rgb blueRgb{0.0f, 0.0f, 1.0f};
inline constexpr Rgb grayRgb{0.5f, 0.5f, 0.5f};

inline std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }

inline std::string hex(float v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%a", static_cast<double>(v));
    return buf;
}

// Bit-for-bit float equality, printing both values in hexadecimal.
inline ::testing::AssertionResult sameFloat(float actual, float expected) {
    if (bits(actual) == bits(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << hex(actual) << ", want " << hex(expected);
}

// sqrt(3) rounded to single precision, 1.7320508.
inline constexpr float sqrt3 = 0x1.bb67aep+0f;

// The centre of p, each step of the formula rounded to single precision on
// its own (volatile keeps every intermediate in a float).
inline Point centreOf(CellPosition p) {
    const volatile float r = static_cast<float>(p.row);
    const volatile float c = static_cast<float>(p.column);
    const volatile float c1 = c * 0.1f;
    const volatile float px = c1 * sqrt3;
    const volatile float r1 = r * 0.05f;
    const volatile float qx = r1 * sqrt3;
    const volatile float x = px - qx;
    const volatile float ry = r * 0.15f;
    return {x, -ry};
}

inline float sum(float a, float b) {
    const volatile float s = a + b;
    return s;
}

inline float difference(float a, float b) {
    const volatile float d = a - b;
    return d;
}

// The corner offsets (0.09 sin a, 0.09 cos a) for the six single-precision
// angles 2 pi k / 6; not the offsets of an exactly regular hexagon.
inline constexpr Point cornerOffsets[6] = {
    {0x0p+0f, 0x1.70a3d8p-4f},             // (0, 0.09)
    {0x1.3f406cp-4f, 0x1.70a3d6p-5f},      // (0.077942297, 0.044999998)
    {0x1.3f406ap-4f, -0x1.70a3dap-5f},     // (0.077942289, -0.045000006)
    {-0x1.0e581ap-27f, -0x1.70a3d8p-4f},   // (-7.868050e-9, -0.09)
    {-0x1.3f406cp-4f, -0x1.70a3d4p-5f},    // (-0.077942297, -0.044999994)
    {-0x1.3f4066p-4f, 0x1.70a3eap-5f},     // (-0.077942275, 0.045000035)
};

inline Call glBegin(std::int64_t mode) { return GlRecorder::call("glBegin", {GlRecorder::i(mode)}); }
inline Call glEnd() { return GlRecorder::call("glEnd"); }
inline Call glColor3f(Rgb c) {
    return GlRecorder::call("glColor3f", {GlRecorder::f(c.red), GlRecorder::f(c.green), GlRecorder::f(c.blue)});
}
inline Call glVertex2f(float x, float y) { return GlRecorder::call("glVertex2f", {GlRecorder::f(x), GlRecorder::f(y)}); }

inline constexpr std::int64_t polygonMode = 9;
inline constexpr std::int64_t quadsMode = 7;

// The nine calls of one hexagon at p.
inline Calls hexagon(Rgb colour, CellPosition p) {
    const Point c = centreOf(p);
    Calls out{glBegin(polygonMode), glColor3f(colour)};
    for (const Point& o : cornerOffsets) out.push_back(glVertex2f(sum(o.x, c.x), sum(o.y, c.y)));
    out.push_back(glEnd());
    return out;
}

inline void append(Calls& to, const Calls& more) { to.insert(to.end(), more.begin(), more.end()); }

// The calls recorded so far equal `expected`.
inline ::testing::AssertionResult recorded(const Calls& expected) {
    return GlRecorder::sameCalls(GlRecorder::calls(), expected);
}

using Rules::boardOrder;
using Rules::mirror;
using Rules::onEdge;
using Rules::representative;

}  // namespace RenderTesting
