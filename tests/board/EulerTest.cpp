// The Euler characteristic of known regions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BoardTesting.h"
#include "Literal.h"

using namespace Board;
using namespace BoardTesting;

namespace {

// In the rows that give counts, euler is vertexCount minus edgeCount plus the number of distinct
// positions in xs. For the ring that is 24 - 30 + 6 = 0.
struct Region {
    std::string name;
    Positions xs;
    int euler;
    // Distinct vertex and edge entries of the region's cells; -1 where not pinned down.
    int vertexCount = -1;
    int edgeCount = -1;
};

// Rows 3 to 5 and columns 3 to 7, less the given positions.
Positions block(std::initializer_list<CellPosition> less) {
    Positions ps;
    for (Coord r = 3; r <= 5; ++r)
        for (Coord c = 3; c <= 7; ++c)
            if (std::find(less.begin(), less.end(), P(r, c)) == less.end()) ps.push_back(P(r, c));
    return ps;
}

std::vector<Region> regions() {
    const int n = static_cast<int>(N);
    // Positions are counted as written, not as cells: the glued pair names one cell by two
    // positions and gives 6 - 6 + 2 = 2, while the same position twice gives 6 - 6 + 1 = 1.
    // Positions off the board have no vertices or edges but still count one each.
    std::vector<Region> rs = {
        {"empty", {}, 0, 0, 0},
        {"inner cell", {P(3, 3)}, 1, 6, 6},
        {"border cell", {P(1, 2)}, 1, 6, 6},
        {"its partner", {P(N, N - 1)}, 1, 6, 6},
        {"corner (1,1)", {P(1, 1)}, 1, 4, 4},
        {"corner (N,N)", {P(N, N)}, 1, 4, 4},
        {"corner (1,N)", {P(1, N)}, 1, 2, 2},
        {"corner (N,1)", {P(N, 1)}, 1, 2, 2},
        {"all cells", cells(), 1, 2 * (n - 1) * (n - 1), 3 * (n - 1) * (n - 1)},
        {"big board", bigBoard(), 2 * n - 1, 2 * (n - 1) * (n - 1), 3 * (n - 1) * (n - 1)},
        {"glued pair", {P(1, 2), P(N, N - 1)}, 2, 6, 6},
        {"same position twice", {P(3, 3), P(3, 3)}, 1, 6, 6},
        {"adjacent inner cells", {P(3, 3), P(3, 4)}, 1, 10, 11},
        {"separate inner cells", {P(2, 2), P(4, 4)}, 2, 12, 12},
        {"ring", {P(2, 2), P(2, 3), P(3, 4), P(4, 4), P(4, 3), P(3, 2)}, 0, 24, 30},
        {"ring and centre", {P(2, 2), P(2, 3), P(3, 4), P(4, 4), P(4, 3), P(3, 2), P(3, 3)}, 1, 24, 30},
        {"cells touching twice across the border", {P(1, N - 1), P(2, N)}, 0, 8, 10},
        {"off the board", {P(0, 0), P(N + 1, 3)}, 2, 0, 0},
        {"off the board with a cell", {P(0, 0), P(3, 3), P(0, 0)}, 2, 6, 6},
    };
    // Only on an odd side does the middle row meet itself across the border. With N = 5, m is 3
    // and (3,1) is glued to (3,5), so columns 2 to 5 close into a loop: 16 - 20 + 4 = 0.
    if (N % 2 == 1) {
        const Coord m = (N + 1) / 2;
        Positions loop, loopTwice;
        for (Coord c = 1; c <= N; ++c) {
            if (c >= 2) loop.push_back(P(m, c));
            loopTwice.push_back(P(m, c));
        }
        rs.push_back({"middle row loop", loop, 0, 4 * (n - 1), 5 * (n - 1)});
        // Column 1 adds a second name for the end cell, hence no new vertices or edges but one
        // more position: on side 5, 16 - 20 + 5 = 1.
        rs.push_back({"middle row naming its end cell twice", loopTwice, 1, 4 * (n - 1), 5 * (n - 1)});
    }
    // The block reaches column 7, so it stays clear of the border only from side 8 on.
    if (N >= 8) {
        rs.push_back({"block with two holes", block({P(4, 4), P(4, 6)}), -1});
        rs.push_back({"block with one hole", block({P(4, 4)}), 0});
        rs.push_back({"block", block({}), 1});
    }
    return rs;
}

}  // namespace

TEST(BoardEuler, KnownRegions) {
    for (const Region& r : regions()) {
        SCOPED_TRACE(r.name + " " + show(r.xs));
        EXPECT_EQ(eulerChar(r.xs), r.euler);
        EXPECT_EQ(Literal::eulerChar(r.xs), r.euler);
        // A negative count means the row leaves it open; the zeros of the empty region are still
        // checked.
        if (r.vertexCount >= 0) {
            EXPECT_EQ(static_cast<int>(verticesOf2(r.xs).size()), r.vertexCount);
        }
        if (r.edgeCount >= 0) {
            EXPECT_EQ(static_cast<int>(edgesOf2(r.xs).size()), r.edgeCount);
        }
    }
}

// Runs over all board positions, so both names of each border cell are tried, not just the
// representative.
TEST(BoardEuler, EverySingleCellGivesOne) {
    for (CellPosition p : bigBoard()) EXPECT_EQ(eulerChar({p}), 1) << show(p);
}

TEST(BoardEuler, Of2ListsKeepFirstAppearance) {
    // Of two adjacent cells, the second adds only the entries the first did not have, in table order.
    const auto first = verticesOf(P(3, 3));
    std::vector<VertexEntry> expected = first;
    for (const VertexEntry& v : verticesOf(P(3, 4)))
        if (std::find(first.begin(), first.end(), v) == first.end()) expected.push_back(v);
    // The third position repeats the first and must add nothing.
    EXPECT_EQ(verticesOf2({P(3, 3), P(3, 4), P(3, 3)}), expected);
    EXPECT_EQ(verticesOf2({}), std::vector<VertexEntry>{});

    // Here (3,4) comes first, so the order of the argument decides whose entries lead, not the
    // order of the positions on the board.
    const auto firstEdges = edgesOf(P(3, 4));
    std::vector<EdgeEntry> expectedEdges = firstEdges;
    for (const EdgeEntry& e : edgesOf(P(3, 3)))
        if (std::find(firstEdges.begin(), firstEdges.end(), e) == firstEdges.end()) expectedEdges.push_back(e);
    EXPECT_EQ(edgesOf2({P(3, 4), P(3, 3)}), expectedEdges);
    EXPECT_EQ(edgesOf2({}), std::vector<EdgeEntry>{});
}
