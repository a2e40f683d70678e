// Adjacency and the board's vertex and edge tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "BoardTesting.h"

using namespace Board;
using namespace BoardTesting;

namespace {

// Expected table sizes for one side length. The adjacent pairs are N(N-1) along columns, N(N-1)
// along rows and (N-1)(N-1) diagonals, so side 5 has 20 + 20 + 16 = 56. Gluing removes 2(N-1) of
// them, 8 for side 5, which leaves 48 edges.
struct TableSizes {
    Coord side;
    std::size_t adjacentPairs, dropped, edges, vertices;
};

// The board side is a compile-time constant, so one build compares itself with a single row here.
// A build with a new side needs a row of its own in this table and in the golden tables below.
constexpr TableSizes tableSizes[] = {
    {5, 56, 8, 48, 32},      {6, 85, 10, 75, 50},     {7, 120, 12, 108, 72},
    {8, 161, 14, 147, 98},   {9, 208, 16, 192, 128},  {10, 261, 18, 243, 162},
};

// Positions as cells: each position replaced by its representative.
std::multiset<CellPosition> cellsOf(std::initializer_list<CellPosition> ps) {
    // A multiset ignores the order of the positions but keeps repeats, so an entry naming one cell
    // twice would not be mistaken for an entry with fewer cells.
    std::multiset<CellPosition> out;
    for (CellPosition p : ps) out.insert(representative(p));
    return out;
}

}  // namespace

// Walks all ordered pairs of the (N+2) by (N+2) grid, so both directions of each pair are checked,
// and so are positions off the board, where bAdj must answer by the same offsets.
TEST(BoardAdjacency, NeighboursOnTheHexGrid) {
    // Over the board and the ring around it: exactly the six neighbours.
    const Positions ps = boardAndRing();
    for (CellPosition p : ps)
        for (CellPosition q : ps) {
            // Coord is signed, so a step towards a lower row or column comes out as -1 and does
            // not wrap.
            const Coord dr = q.row - p.row, dc = q.column - p.column;
            // Rows are sheared against columns, so only one diagonal counts: from (3,3) both (2,2)
            // and (4,4) are neighbours, while (2,4) and (4,2) are not.
            const bool neighbour = (dr == 0 && (dc == 1 || dc == -1)) || (dr == -1 && (dc == -1 || dc == 0)) ||
                                   (dr == 1 && (dc == 0 || dc == 1));
            ASSERT_EQ(bAdj(p, q), neighbour) << show(p) << " " << show(q);
        }
}

TEST(BoardAdjacency, Cases) {
    struct Case {
        CellPosition p, q;
        bool adjacent;
    };
    // The pairs (1,1) with (N,N) and (1,N) with (N,1) each name one glued cell, yet they must be
    // non-adjacent because bAdj looks at grid offsets alone. The ring cases show that it does not
    // demand positions on the board.
    const Case cases[] = {
        {P(3, 3), P(3, 3), false},  {P(3, 3), P(3, 2), true},    {P(3, 3), P(3, 4), true},
        {P(3, 3), P(2, 2), true},   {P(3, 3), P(2, 3), true},    {P(3, 3), P(4, 3), true},
        {P(3, 3), P(4, 4), true},   {P(3, 3), P(2, 4), false},   {P(3, 3), P(4, 2), false},
        {P(1, 1), P(N, N), false},  {P(1, N), P(N, 1), false},   {P(0, 0), P(0, 1), true},
        {P(0, 0), P(1, 1), true},   {P(N + 1, N), P(N, N), true}, {P(3, 3), P(5, 3), false},
    };
    for (const Case& c : cases) {
        // Each case is asked in both orders, since adjacency has to be symmetric.
        EXPECT_EQ(bAdj(c.p, c.q), c.adjacent) << show(c.p) << " " << show(c.q);
        EXPECT_EQ(bAdj(c.q, c.p), c.adjacent) << show(c.q) << " " << show(c.p);
    }
    // Cells that touch only across the glued border are not neighbours.
    for (Coord j = 1; j <= N; ++j) EXPECT_FALSE(bAdj(P(1, j), P(N - 1, N + 1 - j))) << j;
}

// Ties the literal sizes, the closed forms and the Euler count together. For side 5 there are 9
// inner cells and 8 glued pairs, 17 cells in all, and 32 - 48 + 17 = 1.
TEST(BoardTables, Sizes) {
    const TableSizes& s = rowOfThisSide(tableSizes);
    EXPECT_EQ(adjacentPairList().size(), s.adjacentPairs);
    EXPECT_EQ(edges().size(), s.edges);
    EXPECT_EQ(vertices().size(), s.vertices);
    EXPECT_EQ(adjacentPairList().size() - edges().size(), s.dropped);
    // Two corners belong to each position with row and column below N: for side 10 that is 2 * 81
    // = 162 vertices, and the edge count is 3 * 81 = 243.
    EXPECT_EQ(vertices().size(), static_cast<std::size_t>(2 * (N - 1) * (N - 1)));
    EXPECT_EQ(edges().size(), static_cast<std::size_t>(3 * (N - 1) * (N - 1)));
    // vertices - edges + cells is 1 for the whole board.
    EXPECT_EQ(static_cast<long>(vertices().size()) - static_cast<long>(edges().size()) +
                  static_cast<long>(cells().size()),
              1);
}

// Vector equality compares order as well as content, so this also pins the table order that the
// golden indices count on.
TEST(BoardTables, VerticesAreTheTwoCornersOfEachPosition) { EXPECT_EQ(vertices(), vertexList()); }

TEST(BoardTables, EdgesAreTheAdjacentPairsLessTheDroppedBorderEdges) {
    std::vector<EdgeEntry> expected, dropped;
    // Both operands are lvalues of the same type, so the conditional picks the vector itself and
    // push_back changes it, not a copy. Splitting in one pass keeps the kept edges in pair-list
    // order, which the comparison with edges() needs.
    for (const EdgeEntry& e : adjacentPairList()) (isDroppedPair(e) ? dropped : expected).push_back(e);
    EXPECT_EQ(dropped.size(), static_cast<std::size_t>(2 * (N - 1)));
    EXPECT_EQ(edges(), expected);
}

// Checks the form promised for entries: neighbours on the grid, sorted by row and then column, no
// position listed beside its own glued partner, and no entry stored twice.
TEST(BoardTables, EntriesAreAdjacentAscendingAndDistinct) {
    // The entry types define equality but no ordering, so entries are turned into pairs and tuples
    // of positions, which a std::set can sort.
    std::set<std::pair<CellPosition, CellPosition>> seenEdges;
    for (const EdgeEntry& e : edges()) {
        EXPECT_TRUE(bAdj(e.first, e.second));
        EXPECT_LT(e.first, e.second);
        EXPECT_FALSE(cellId2(e.first, e.second));
        // insert reports false in second when the key was already there, which is how a repeated
        // entry shows up.
        EXPECT_TRUE(seenEdges.insert({e.first, e.second}).second);
    }
    std::set<std::tuple<CellPosition, CellPosition, CellPosition>> seenVertices;
    for (const VertexEntry& v : vertices()) {
        // The pair of third and first must be tested too: without it a bent chain of three
        // positions would pass as a triangle.
        EXPECT_TRUE(bAdj(v.first, v.second) && bAdj(v.second, v.third) && bAdj(v.third, v.first));
        EXPECT_LT(v.first, v.second);
        EXPECT_LT(v.second, v.third);
        EXPECT_FALSE(cellId2(v.first, v.second) || cellId2(v.second, v.third) || cellId2(v.first, v.third));
        EXPECT_TRUE(seenVertices.insert({v.first, v.second, v.third}).second);
    }
}

// Entries are distinct as positions, but two can still name the same cells through the gluing.
// Each entry is keyed by its representatives, and a key reached from more than one index marks
// such a clash. Exactly one clash is expected in each table, at the corner cell of (1,N) and
// (N,1).
TEST(BoardTables, OnlyTheCornerEntriesNameTheSameCells) {
    std::map<std::multiset<CellPosition>, std::vector<std::size_t>> byCells;
    for (std::size_t k = 0; k < vertices().size(); ++k) {
        const VertexEntry& v = vertices()[k];
        // Indices are added in rising order, so the first one stored under a key is the earlier
        // table entry; the checks on shared[0][0] and shared[0][1] rely on that.
        byCells[cellsOf({v.first, v.second, v.third})].push_back(k);
    }
    std::vector<std::vector<std::size_t>> shared;
    for (const auto& [key, where] : byCells)
        if (where.size() > 1) shared.push_back(where);
    // These two are assertions rather than expectations because the lines after them index into
    // the lists.
    ASSERT_EQ(shared.size(), 1u);
    ASSERT_EQ(shared[0].size(), 2u);
    // For side 5 these are (4,1), (5,1), (5,2) and (1,4), (1,5), (2,5), entries 7 and 26 counted
    // from 1. Gluing pairs (4,1) with (2,5), (5,1) with (1,5) and (5,2) with (1,4), so both name
    // the same three cells while being separate corners of the board.
    EXPECT_EQ(vertices()[shared[0][0]], V(P(N - 1, 1), P(N, 1), P(N, 2)));
    EXPECT_EQ(vertices()[shared[0][1]], V(P(1, N - 1), P(1, N), P(2, N)));

    // The same search over edges. The clash is between two diagonals, entries 7 and 34 for side 5.
    // They are not copies of one glued border edge, so both stay in the table; merging entries by
    // cell names would lose one and break the count of 3(N-1)(N-1).
    std::map<std::multiset<CellPosition>, std::vector<std::size_t>> edgeCells;
    for (std::size_t k = 0; k < edges().size(); ++k) {
        const EdgeEntry& e = edges()[k];
        edgeCells[cellsOf({e.first, e.second})].push_back(k);
    }
    std::vector<std::vector<std::size_t>> sharedEdges;
    for (const auto& [key, where] : edgeCells)
        if (where.size() > 1) sharedEdges.push_back(where);
    ASSERT_EQ(sharedEdges.size(), 1u);
    ASSERT_EQ(sharedEdges[0].size(), 2u);
    EXPECT_EQ(edges()[sharedEdges[0][0]], E(P(N - 1, 1), P(N, 2)));
    EXPECT_EQ(edges()[sharedEdges[0][1]], E(P(1, N - 1), P(2, N)));
}

// Rows worked out by tests/board/golden_rows.py, counted from 1 as a person
// reads the tables: the first entries, the two that name the same cells, the
// bottom corner of the middle position, the first kept edges of rows 1 and N,
// and the last entries.
TEST(BoardTables, GoldenEntries) {
    // The index counts from 1. The bottom corner of (i,j) sits at 2 * ((j-1)(N-1) + (i-1)) + 1,
    // and its lower-right corner follows directly: for side 5, (3,3) gives 2 * (2 * 4 + 2) + 1 =
    // 21.
    struct VertexAt {
        Coord side;
        std::size_t index;
        VertexEntry entry;
    };
    const VertexAt vertexCases[] = {
        {5, 1, V(P(1, 1), P(2, 1), P(2, 2))},    {5, 2, V(P(1, 1), P(1, 2), P(2, 2))},
        {5, 3, V(P(2, 1), P(3, 1), P(3, 2))},    {5, 7, V(P(4, 1), P(5, 1), P(5, 2))},
        {5, 21, V(P(3, 3), P(4, 3), P(4, 4))},   {5, 26, V(P(1, 4), P(1, 5), P(2, 5))},
        {5, 32, V(P(4, 4), P(4, 5), P(5, 5))},
        {6, 1, V(P(1, 1), P(2, 1), P(2, 2))},    {6, 2, V(P(1, 1), P(1, 2), P(2, 2))},
        {6, 9, V(P(5, 1), P(6, 1), P(6, 2))},    {6, 25, V(P(3, 3), P(4, 3), P(4, 4))},
        {6, 42, V(P(1, 5), P(1, 6), P(2, 6))},   {6, 50, V(P(5, 5), P(5, 6), P(6, 6))},
        {7, 1, V(P(1, 1), P(2, 1), P(2, 2))},    {7, 2, V(P(1, 1), P(1, 2), P(2, 2))},
        {7, 11, V(P(6, 1), P(7, 1), P(7, 2))},   {7, 43, V(P(4, 4), P(5, 4), P(5, 5))},
        {7, 62, V(P(1, 6), P(1, 7), P(2, 7))},   {7, 72, V(P(6, 6), P(6, 7), P(7, 7))},
        {8, 1, V(P(1, 1), P(2, 1), P(2, 2))},    {8, 2, V(P(1, 1), P(1, 2), P(2, 2))},
        {8, 13, V(P(7, 1), P(8, 1), P(8, 2))},   {8, 49, V(P(4, 4), P(5, 4), P(5, 5))},
        {8, 86, V(P(1, 7), P(1, 8), P(2, 8))},   {8, 98, V(P(7, 7), P(7, 8), P(8, 8))},
        {9, 1, V(P(1, 1), P(2, 1), P(2, 2))},    {9, 2, V(P(1, 1), P(1, 2), P(2, 2))},
        {9, 15, V(P(8, 1), P(9, 1), P(9, 2))},   {9, 73, V(P(5, 5), P(6, 5), P(6, 6))},
        {9, 114, V(P(1, 8), P(1, 9), P(2, 9))},  {9, 128, V(P(8, 8), P(8, 9), P(9, 9))},
        {10, 1, V(P(1, 1), P(2, 1), P(2, 2))},   {10, 2, V(P(1, 1), P(1, 2), P(2, 2))},
        {10, 17, V(P(9, 1), P(10, 1), P(10, 2))}, {10, 81, V(P(5, 5), P(6, 5), P(6, 6))},
        {10, 146, V(P(1, 9), P(1, 10), P(2, 10))}, {10, 162, V(P(9, 9), P(9, 10), P(10, 10))},
    };
    for (const VertexAt& c : rowsOfThisSide(vertexCases)) {
        // Stops before an index past the end is used to read the table. The subtraction below also
        // needs every index in the rows to be at least 1.
        ASSERT_LE(c.index, vertices().size());
        EXPECT_EQ(vertices()[c.index - 1], c.entry) << "vertex " << c.index;
    }
    struct EdgeAt {
        Coord side;
        std::size_t index;
        EdgeEntry entry;
    };
    // An edge index is the pair-list index less the pairs dropped before it. For side 5,
    // (1,3)-(1,4) is pair 28, and all 8 dropped pairs come earlier, so it is edge 20.
    const EdgeAt edgeCases[] = {
        {5, 1, E(P(1, 1), P(2, 2))},    {5, 2, E(P(2, 1), P(2, 2))},    {5, 3, E(P(2, 1), P(3, 2))},
        {5, 4, E(P(3, 1), P(3, 2))},    {5, 7, E(P(4, 1), P(5, 2))},    {5, 20, E(P(1, 3), P(1, 4))},
        {5, 31, E(P(5, 3), P(5, 4))},   {5, 34, E(P(1, 4), P(2, 5))},   {5, 48, E(P(4, 5), P(5, 5))},
        {6, 1, E(P(1, 1), P(2, 2))},    {6, 2, E(P(2, 1), P(2, 2))},    {6, 3, E(P(2, 1), P(3, 2))},
        {6, 4, E(P(3, 1), P(3, 2))},    {6, 9, E(P(5, 1), P(6, 2))},    {6, 38, E(P(6, 3), P(6, 4))},
        {6, 40, E(P(1, 4), P(1, 5))},   {6, 57, E(P(1, 5), P(2, 6))},   {6, 75, E(P(5, 6), P(6, 6))},
        {7, 1, E(P(1, 1), P(2, 2))},    {7, 2, E(P(2, 1), P(2, 2))},    {7, 3, E(P(2, 1), P(3, 2))},
        {7, 4, E(P(3, 1), P(3, 2))},    {7, 11, E(P(6, 1), P(7, 2))},   {7, 47, E(P(1, 4), P(1, 5))},
        {7, 64, E(P(7, 4), P(7, 5))},   {7, 86, E(P(1, 6), P(2, 7))},   {7, 108, E(P(6, 7), P(7, 7))},
        {8, 1, E(P(1, 1), P(2, 2))},    {8, 2, E(P(2, 1), P(2, 2))},    {8, 3, E(P(2, 1), P(3, 2))},
        {8, 4, E(P(3, 1), P(3, 2))},    {8, 13, E(P(7, 1), P(8, 2))},   {8, 74, E(P(8, 4), P(8, 5))},
        {8, 76, E(P(1, 5), P(1, 6))},   {8, 121, E(P(1, 7), P(2, 8))},  {8, 147, E(P(7, 8), P(8, 8))},
        {9, 1, E(P(1, 1), P(2, 2))},    {9, 2, E(P(2, 1), P(2, 2))},    {9, 3, E(P(2, 1), P(3, 2))},
        {9, 4, E(P(3, 1), P(3, 2))},    {9, 15, E(P(8, 1), P(9, 2))},   {9, 86, E(P(1, 5), P(1, 6))},
        {9, 109, E(P(9, 5), P(9, 6))},  {9, 162, E(P(1, 8), P(2, 9))},  {9, 192, E(P(8, 9), P(9, 9))},
        {10, 1, E(P(1, 1), P(2, 2))},   {10, 2, E(P(2, 1), P(2, 2))},   {10, 3, E(P(2, 1), P(3, 2))},
        {10, 4, E(P(3, 1), P(3, 2))},   {10, 17, E(P(9, 1), P(10, 2))}, {10, 122, E(P(10, 5), P(10, 6))},
        {10, 124, E(P(1, 6), P(1, 7))}, {10, 209, E(P(1, 9), P(2, 10))}, {10, 243, E(P(9, 10), P(10, 10))},
    };
    for (const EdgeAt& c : rowsOfThisSide(edgeCases)) {
        ASSERT_LE(c.index, edges().size());
        EXPECT_EQ(edges()[c.index - 1], c.entry) << "edge " << c.index;
    }
}

// The entries of the adjacent-pair list that edges leaves out, counted from 1;
// rows worked out by tests/board/golden_rows.py. Rows 1 and N lose different
// runs of edges on even and odd sides.
TEST(BoardTables, GoldenDroppedEntries) {
    const std::vector<EdgeEntry> pairs = adjacentPairList();
    // The dropped entries are given as indices, so they only mean something if the pair list has
    // this order: for each position the next row, the next column, then the diagonal. Rows advance
    // before columns.
    EXPECT_EQ(std::vector<EdgeEntry>(pairs.begin(), pairs.begin() + 6),
              (std::vector<EdgeEntry>{E(P(1, 1), P(2, 1)), E(P(1, 1), P(1, 2)), E(P(1, 1), P(2, 2)),
                                      E(P(2, 1), P(3, 1)), E(P(2, 1), P(2, 2)), E(P(2, 1), P(3, 2))}));
    struct Row {
        Coord side;
        std::size_t pairs;
        // Indices into the adjacent-pair list, counted from 1. For side 5, entry 13 is (5,1)-(5,2)
        // and entry 15 is (1,2)-(1,3).
        std::set<std::size_t> dropped;
        // The largest column whose edge to the next column is dropped, in row 1 and in row N. Row
        // 1 drops column j while 2j is at most N, row N only while 2j is below N. Side 10 thus
        // gives 5 and 4, side 9 gives 4 and 4.
        Coord lastInRow1, lastInRowN;
    };
    const Row rows[] = {
        {5, 56, {1, 2, 4, 7, 10, 13, 15, 26}, 2, 2},
        {6, 85, {1, 2, 4, 7, 10, 13, 16, 18, 32, 34}, 3, 2},
        {7, 120, {1, 2, 4, 7, 10, 13, 16, 19, 21, 38, 40, 57}, 3, 3},
        {8, 161, {1, 2, 4, 7, 10, 13, 16, 19, 22, 24, 44, 46, 66, 68}, 4, 3},
        {9, 208, {1, 2, 4, 7, 10, 13, 16, 19, 22, 25, 27, 50, 52, 75, 77, 100}, 4, 4},
        {10, 261, {1, 2, 4, 7, 10, 13, 16, 19, 22, 25, 28, 30, 56, 58, 84, 86, 112, 114}, 5, 4},
    };
    const Row& r = rowOfThisSide(rows);
    ASSERT_EQ(pairs.size(), r.pairs);
    std::vector<EdgeEntry> expected;
    // k counts from 0 and the golden indices from 1, hence the k + 1.
    for (std::size_t k = 0; k < pairs.size(); ++k)
        if (!r.dropped.count(k + 1)) expected.push_back(pairs[k]);
    EXPECT_EQ(edges(), expected);
    // Gluing matches the row 1 edge at column j with the row N edge at column N - j, so just one
    // of the two may be kept. On an even side the middle edge, j = N/2, is dropped in row 1 and
    // kept in row N. The loop ends before N because each edge reaches j + 1.
    for (Coord j = 1; j < N; ++j) {
        const bool inRow1 = std::find(edges().begin(), edges().end(), E(P(1, j), P(1, j + 1))) != edges().end();
        const bool inRowN = std::find(edges().begin(), edges().end(), E(P(N, j), P(N, j + 1))) != edges().end();
        EXPECT_EQ(inRow1, j > r.lastInRow1) << "row 1, column " << j;
        EXPECT_EQ(inRowN, j > r.lastInRowN) << "row N, column " << j;
        // The edges down column 1 are glued to those down column N; the column 1 copies all go and
        // the column N copies all stay.
        EXPECT_EQ(std::find(edges().begin(), edges().end(), E(P(j, 1), P(j + 1, 1))), edges().end());
        EXPECT_NE(std::find(edges().begin(), edges().end(), E(P(j, N), P(j + 1, N))), edges().end());
    }
}

TEST(BoardTables, EntriesPerCellKind) {
    // How many table entries touch each board position's cell, through either position of its pair.
    auto expectedCount = [](CellPosition p) -> std::size_t {
        // The counts add up over both positions of the pair. At (1,1) two vertices meet and at
        // (N,N) two more. For edges the split is uneven, because the dropped copies lie at (1,1):
        // one there and three at (N,N), again 4.
        if (p == P(1, 1) || p == P(N, N)) return 4;
        // One vertex touches each of these two positions. Both edges touch (1,N), since the two at
        // (N,1) are dropped copies.
        if (p == P(1, N) || p == P(N, 1)) return 2;
        return 6;
    };
    for (CellPosition p : bigBoard()) {
        EXPECT_EQ(verticesOf(p).size(), expectedCount(p)) << show(p);
        EXPECT_EQ(edgesOf(p).size(), expectedCount(p)) << show(p);
        if (isOnBorder(p)) {
            // Either position of a glued pair must give the same list in the same order, not just
            // the same number of entries.
            EXPECT_EQ(verticesOf(p), verticesOf(partner(p))) << show(p);
            EXPECT_EQ(edgesOf(p), edgesOf(partner(p))) << show(p);
        }
    }
    // An inner position lies in 6 entries of each table.
    for (CellPosition p : bigBoard()) {
        if (isOnBorder(p)) continue;
        // Counts straight from the table without going through verticesOf. An inner position has
        // no partner, so counting the position is the same as counting its cell.
        const auto inVertex = std::count_if(vertices().begin(), vertices().end(), [p](const VertexEntry& v) {
            return v.first == p || v.second == p || v.third == p;
        });
        const auto inEdge = std::count_if(edges().begin(), edges().end(),
                                          [p](const EdgeEntry& e) { return e.first == p || e.second == p; });
        EXPECT_EQ(inVertex, 6) << show(p);
        EXPECT_EQ(inEdge, 6) << show(p);
    }
    // Positions off the board touch nothing.
    for (CellPosition p : {P(0, 0), P(0, 3), P(1, 0), P(N + 1, N), P(N, N + 1)}) {
        // Positions in the surrounding ring are valid arguments, and the answer is an empty list
        // rather than a failure.
        EXPECT_TRUE(verticesOf(p).empty()) << show(p);
        EXPECT_TRUE(edgesOf(p).empty()) << show(p);
    }
}

// Results follow the table, which is ordered by the first position with columns outermost. Entries
// starting at (3,2) therefore come before those starting at (2,3), although (2,3) is the smaller
// position.
TEST(BoardTables, VerticesOfAndEdgesOfKeepTableOrder) {
    EXPECT_EQ(verticesOf(P(3, 3)),
              (std::vector<VertexEntry>{V(P(2, 2), P(3, 2), P(3, 3)), V(P(2, 2), P(2, 3), P(3, 3)),
                                        V(P(3, 2), P(3, 3), P(4, 3)), V(P(2, 3), P(3, 3), P(3, 4)),
                                        V(P(3, 3), P(4, 3), P(4, 4)), V(P(3, 3), P(3, 4), P(4, 4))}));
    // The three edges in which (3,3) is the second position come first, as their first positions
    // are earlier in board order; the three that start at (3,3) follow.
    EXPECT_EQ(edgesOf(P(3, 3)),
              (std::vector<EdgeEntry>{E(P(2, 2), P(3, 3)), E(P(3, 2), P(3, 3)), E(P(2, 3), P(3, 3)),
                                      E(P(3, 3), P(4, 3)), E(P(3, 3), P(3, 4)), E(P(3, 3), P(4, 4))}));
    // The corner cell of (1,N) and (N,1): one entry at each position, the lower-left one first.
    EXPECT_EQ(verticesOf(P(1, N)), (std::vector<VertexEntry>{V(P(N - 1, 1), P(N, 1), P(N, 2)),
                                                              V(P(1, N - 1), P(1, N), P(2, N))}));
}
