// The board's drawing coordinates to the bit, the calls of one hexagon, and
// the three passes of renderBoard in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "RenderTesting.h"

using namespace RenderTesting;

namespace {

// The calls of `colour` hexagons at ps, in the order given.
Calls hexagons(Rgb colour, const Positions& ps) {
    Calls out;
    for (CellPosition p : ps) append(out, hexagon(colour, p));
    return out;
}

// The board positions, in board order, whose cell's representative is in `stored`.
Positions drawnFor(const Positions& stored) {
    Positions out;
    for (CellPosition p : boardOrder())
        if (std::find(stored.begin(), stored.end(), representative(p)) != stored.end()) out.push_back(p);
    return out;
}

// The board positions, in board order, other than those of `taken`.
Positions allBut(const Positions& taken) {
    Positions out;
    for (CellPosition p : boardOrder())
        if (std::find(taken.begin(), taken.end(), p) == taken.end()) out.push_back(p);
    return out;
}

Board::BoardState placed(const Positions& red, const Positions& blue) {
    Board::BoardState bs = Board::startBoardState();
    for (CellPosition p : red) bs = Board::putTile(Board::RED, p, bs);
    for (CellPosition p : blue) bs = Board::putTile(Board::BLUE, p, bs);
    return bs;
}

Positions concat(Positions a, const Positions& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Hexagon : public Recorded {};
class RenderBoard : public Recorded {};

}  // namespace

// The listed centres, each x a difference of two rounded products; the same
// in every program, since the formula does not depend on the side.
TEST(BoardPosition, ListedCentresToTheBit) {
    struct Case {
        CellPosition p;
        float x;
        float y;
    };
    const Case cases[] = {
        {{1, 1}, 0x1.62b958p-4f, -0x1.333334p-3f},    // (0.08660254, -0.15)
        {{2, 1}, 0x0p+0f, -0x1.333334p-2f},           // (0, -0.3), x exactly +0
        {{1, 2}, 0x1.0a0b02p-2f, -0x1.333334p-3f},    // (0.2598076, -0.15)
        {{5, 5}, 0x1.bb67aep-2f, -0x1.8p-1f},         // (0.4330127, -0.75), y a tie to even
        {{9, 9}, 0x1.8f1084p-1f, -0x1.59999ap+0f},    // (0.7794229, -1.35)
        {{1, 9}, 0x1.78e4eep+0f, -0x1.333334p-3f},    // (1.4722432, -0.15)
        {{9, 1}, -0x1.36622ep-1f, -0x1.59999ap+0f},   // (-0.6062178, -1.35)
        {{10, 10}, 0x1.bb67aep-1f, -0x1.8p+0f},       // (0.8660254, -1.5), y a tie to even
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(Board::show(k.p));
        const Board::DrawingPoint d = Board::toBoardPosition(k.p);
        EXPECT_TRUE(sameFloat(d.x, k.x));
        EXPECT_TRUE(sameFloat(d.y, k.y));
    }
}

// Every position of the board and of the ring around it, against the steps
// worked out one by one.
TEST(BoardPosition, EveryPositionRoundsEachStep) {
    for (Coord c = 0; c <= N + 1; ++c)
        for (Coord r = 0; r <= N + 1; ++r) {
            SCOPED_TRACE(Board::show(CellPosition{r, c}));
            const Board::DrawingPoint d = Board::toBoardPosition({r, c});
            const Point want = centreOf({r, c});
            EXPECT_TRUE(sameFloat(d.x, want.x));
            EXPECT_TRUE(sameFloat(d.y, want.y));
        }
}

// Position (0, 0) has its centre at (+0, -0), so its corners are the bare offsets.
TEST_F(Hexagon, CornerOffsetsToTheBit) {
    const Board::DrawingPoint origin = Board::toBoardPosition({0, 0});
    ASSERT_TRUE(sameFloat(origin.x, 0.0f));
    ASSERT_TRUE(sameFloat(origin.y, -0.0f));
    Board::paintCell({1.0f, 1.0f, 1.0f}, {0, 0});
    ASSERT_EQ(GlRecorder::calls().size(), 9u);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("corner " + std::to_string(k));
        const Call& v = GlRecorder::calls()[static_cast<std::size_t>(2 + k)];
        ASSERT_EQ(v.name, "glVertex2f");
        EXPECT_TRUE(sameFloat(std::get<float>(v.args[0]), cornerOffsets[k].x));
        EXPECT_TRUE(sameFloat(std::get<float>(v.args[1]), cornerOffsets[k].y));
    }
}

// The nine calls of the hexagon at (1, 1), written out: corner 0 straight
// above the centre, then clockwise; the colour passed on in its order.
TEST_F(Hexagon, NineCallsOfOneHexagon) {
    Board::paintCell({0.25f, 0.5f, 0.75f}, {1, 1});
    EXPECT_TRUE(recorded({
        glBegin(9),
        glColor3f({0.25f, 0.5f, 0.75f}),
        glVertex2f(0x1.62b958p-4f, -0x1.eb8520p-5f),
        glVertex2f(0x1.50fce2p-3f, -0x1.ae147cp-4f),
        glVertex2f(0x1.50fce0p-3f, -0x1.8f5c2ap-3f),
        glVertex2f(0x1.62b956p-4f, -0x1.eb8520p-3f),
        glVertex2f(0x1.1bc760p-7f, -0x1.8f5c28p-3f),
        glVertex2f(0x1.1bc790p-7f, -0x1.ae1474p-4f),
        glEnd(),
    }));
}

// Corner 3 lies not exactly below the centre: at (2, 1), whose centre x is
// 0, its x is -7.868050e-9, and at (1, 1) one unit in the last place left of the centre.
TEST_F(Hexagon, Corner3IsOffTheVertical) {
    Board::paintCell(Board::gray, {2, 1});
    Board::paintCell(Board::gray, {1, 1});
    ASSERT_EQ(GlRecorder::calls().size(), 18u);
    const float x21 = std::get<float>(GlRecorder::calls()[5].args[0]);
    const float x11 = std::get<float>(GlRecorder::calls()[9 + 5].args[0]);
    EXPECT_TRUE(sameFloat(x21, -0x1.0e581ap-27f));
    EXPECT_TRUE(sameFloat(x11, std::nextafter(Board::toBoardPosition({1, 1}).x, -1.0f)));
}

// All N*N positions gray, in board order: (1, 1), (2, 1), ... (N, N); this
// also checks the corners of every hexagon on the board.
TEST_F(RenderBoard, StartBoardIsGrayInBoardOrder) {
    Board::renderBoard(Board::startBoardState());
    ASSERT_EQ(GlRecorder::calls().size(), static_cast<std::size_t>(9 * N * N));
    EXPECT_TRUE(recorded(hexagons(grayRgb, boardOrder())));
}

// Each pass draws the positions of its colour's cells in board order, red
// first, then blue, then gray for all other positions, whatever order the
// tiles are stored in; a cell on the edge shows at both its positions, in
// the same pass.
TEST_F(RenderBoard, PassesRedBlueGrayEachInBoardOrder) {
    const Coord m = (N + 1) / 2;
    // Stored newest first, so in neither board order nor ascending order.
    const Board::BoardState scattered = placed({{3, 2}, {4, 4}, {2, 3}}, {{4, 2}, {2, 4}});
    ASSERT_EQ(Board::redTiles(scattered), (Positions{{2, 3}, {4, 4}, {3, 2}}));
    ASSERT_EQ(Board::blueTiles(scattered), (Positions{{2, 4}, {4, 2}}));
    // A tile put on (1, 1) is stored under (N, N).
    const Board::BoardState corner = placed({{m, m}, {1, 1}}, {});
    ASSERT_EQ(Board::redTiles(corner), (Positions{{N, N}, {m, m}}));
    struct Case {
        const char* name;
        Board::BoardState bs;
        Positions red, blue;  // the positions drawn in each colour, in board order
    };
    const Case cases[] = {
        {"inner tiles placed out of order", scattered, {{3, 2}, {2, 3}, {4, 4}}, {{4, 2}, {2, 4}}},
        // In tessary9 (1, 1), (5, 5), (9, 9).
        {"a corner and the middle", corner, {{1, 1}, {m, m}, {N, N}}, {}},
        // A top-edge cell (1, c) shows at (1, c) and (N, N+1-c), a left-edge
        // cell (r, 1) at (r, 1) and (N+1-r, N).
        {"edge cells", placed({{1, 2}}, {{3, 1}}), {{1, 2}, {N, N - 1}}, {{3, 1}, {N - 2, N}}},
        // A state that placement never makes, one cell in both lists: drawn
        // red, then blue over it; nothing removes the duplicate across passes.
        {"a cell in both lists", {{{N, N}, {3, 3}}, {{3, 3}, {N, N}}}, {{1, 1}, {3, 3}, {N, N}},
         {{1, 1}, {3, 3}, {N, N}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlRecorder::clear();
        Board::renderBoard(c.bs);
        Calls want = hexagons(redRgb, c.red);
        append(want, hexagons(blueRgb, c.blue));
        append(want, hexagons(grayRgb, allBut(concat(c.red, c.blue))));
        EXPECT_TRUE(recorded(want));
    }
}

// Every cell filled, red and blue in turn along the cell list: no gray
// hexagon, N*N hexagons in all.
TEST_F(RenderBoard, FinishedBoardHasNoGray) {
    Positions red, blue;
    for (std::size_t k = 0; k < Board::cells().size(); ++k) (k % 2 == 0 ? red : blue).push_back(Board::cells()[k]);
    const Board::BoardState bs = placed(red, blue);
    ASSERT_TRUE(Board::isFinished(bs));
    Board::renderBoard(bs);
    const Positions redDrawn = drawnFor(red);
    const Positions blueDrawn = drawnFor(blue);
    ASSERT_EQ(redDrawn.size() + blueDrawn.size(), static_cast<std::size_t>(N * N));
    Calls want = hexagons(redRgb, redDrawn);
    append(want, hexagons(blueRgb, blueDrawn));
    EXPECT_TRUE(recorded(want));
}

// A state that placement never makes, one cell in both lists: drawn red,
// then blue over it; nothing removes the duplicate across passes.
TEST_F(RenderBoard, CellInBothListsDrawnRedThenBlue) {
    const Board::BoardState bs{{{N, N}, {3, 3}}, {{3, 3}, {N, N}}};
    const Positions both{{1, 1}, {3, 3}, {N, N}};
    Board::renderBoard(bs);
    Calls want = hexagons(redRgb, both);
    append(want, hexagons(blueRgb, both));
    append(want, hexagons(grayRgb, allBut(both)));
    EXPECT_TRUE(recorded(want));
}
