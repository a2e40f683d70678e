// The cursor: its start position in each program and the calls of its
// squares, the partner square on a border position.
#include <gtest/gtest.h>

#include "Cursor.h"
#include "Programs.h"
#include "RenderTesting.h"
#include "SideRows.h"

using namespace RenderTesting;

namespace {

constexpr Rgb cursorGreen{0.0f, 1.0f, 0.0f};
constexpr Rgb partnerGreen{0.0f, 0.7f, 0.0f};
constexpr float h = 0.025f;

// The seven calls of a square around p's centre: top-right, bottom-right,
// bottom-left, top-left, each coordinate one rounded sum or difference.
Calls square(Rgb colour, CellPosition p) {
    const Point c = centreOf(p);
    const float right = sum(c.x, h), left = difference(c.x, h);
    const float top = sum(c.y, h), bottom = difference(c.y, h);
    return {glBegin(quadsMode),
            glColor3f(colour),
            glVertex2f(right, top),
            glVertex2f(right, bottom),
            glVertex2f(left, bottom),
            glVertex2f(left, top),
            glEnd()};
}

Calls squares(CellPosition p, CellPosition partner) {
    Calls out = square(cursorGreen, p);
    append(out, square(partnerGreen, partner));
    return out;
}

class RenderCursor : public Recorded {};

}  // namespace

TEST(Cursor, SideIsFiveHundredths) { EXPECT_TRUE(sameFloat(Cursor::l, 0.05f)); }

// N/2 rounded half to even: 2 for N = 5 and 4 for N = 9, one before the
// middle; never on the border.
TEST(Cursor, StartPositionOfEachSide) {
    const Programs::Program& program = SideRows::rowOfThisSide(Programs::programs);
    EXPECT_EQ(Cursor::startCursorPosition(), (CellPosition{program.start, program.start}));
    EXPECT_FALSE(Board::isOnBorder(Cursor::startCursorPosition()));
}

// (2, 2) is inner on every board; its seven calls written out.
TEST_F(RenderCursor, InnerPositionIsOneGreenSquare) {
    Cursor::renderCursor({2, 2});
    EXPECT_TRUE(recorded({
        glBegin(7),
        glColor3f({0.0f, 1.0f, 0.0f}),
        glVertex2f(0x1.95ec8cp-3f, -0x1.19999ap-2f),
        glVertex2f(0x1.95ec8cp-3f, -0x1.4ccccep-2f),
        glVertex2f(0x1.2f8624p-3f, -0x1.4ccccep-2f),
        glVertex2f(0x1.2f8624p-3f, -0x1.19999ap-2f),
        glEnd(),
    }));
}

// The green square around the position, then the darker one around its
// partner; in tessary9 (1, 4) marks (9, 6), (1, 1) marks (9, 9), (1, 9)
// marks (9, 1) and (5, 1) marks (5, 9).
TEST_F(RenderCursor, BorderPositionAlsoMarksItsPartner) {
    struct Case {
        CellPosition p;
        CellPosition partner;
    };
    const Case cases[] = {
        {{1, 4}, {N, N - 3}}, {{1, 1}, {N, N}}, {{1, N}, {N, 1}},
        {{5, 1}, {N - 4, N}}, {{N, N}, {1, 1}}, {{N, 2}, {1, N - 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(Board::show(k.p));
        GlRecorder::clear();
        Cursor::renderCursor(k.p);
        EXPECT_TRUE(recorded(squares(k.p, k.partner)));
    }
}

// The middle of an odd board is its own partner but not on the border.
TEST_F(RenderCursor, MiddleOfAnOddBoardIsOneSquare) {
    if (N % 2 == 0) GTEST_SKIP() << "an even board has no middle position";
    const CellPosition middle{(N + 1) / 2, (N + 1) / 2};
    ASSERT_EQ(Board::partner(middle), middle);
    Cursor::renderCursor(middle);
    EXPECT_TRUE(recorded(square(cursorGreen, middle)));
}

// Seven calls on every inner position, fourteen on every border position.
TEST_F(RenderCursor, EveryPositionOfTheBoard) {
    for (CellPosition p : boardOrder()) {
        SCOPED_TRACE(Board::show(p));
        GlRecorder::clear();
        Cursor::renderCursor(p);
        EXPECT_TRUE(recorded(onEdge(p) ? squares(p, mirror(p)) : square(cursorGreen, p)));
    }
}
