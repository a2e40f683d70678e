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

struct TableSizes {
    Coord side;
    std::size_t adjacentPairs, dropped, edges, vertices;
};

constexpr TableSizes tableSizes[] = {
    {5, 56, 8, 48, 32},      {6, 85, 10, 75, 50},     {7, 120, 12, 108, 72},
    {8, 161, 14, 147, 98},   {9, 208, 16, 192, 128},  {10, 261, 18, 243, 162},
};

const TableSizes& thisSide() {
    return *std::find_if(std::begin(tableSizes), std::end(tableSizes), [](const TableSizes& s) { return s.side == N; });
}

// Positions as cells: each position replaced by its representative.
std::multiset<CellPosition> cellsOf(std::initializer_list<CellPosition> ps) {
    std::multiset<CellPosition> out;
    for (CellPosition p : ps) out.insert(representative(p));
    return out;
}

}  // namespace

TEST(BoardAdjacency, NeighboursOnTheHexGrid) {
    // Over the board and the ring around it: exactly the six neighbours.
    const Positions ps = boardAndRing();
    for (CellPosition p : ps)
        for (CellPosition q : ps) {
            const Coord dr = q.row - p.row, dc = q.column - p.column;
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
    const Case cases[] = {
        {P(3, 3), P(3, 3), false},  {P(3, 3), P(3, 2), true},    {P(3, 3), P(3, 4), true},
        {P(3, 3), P(2, 2), true},   {P(3, 3), P(2, 3), true},    {P(3, 3), P(4, 3), true},
        {P(3, 3), P(4, 4), true},   {P(3, 3), P(2, 4), false},   {P(3, 3), P(4, 2), false},
        {P(1, 1), P(N, N), false},  {P(1, N), P(N, 1), false},   {P(0, 0), P(0, 1), true},
        {P(0, 0), P(1, 1), true},   {P(N + 1, N), P(N, N), true}, {P(3, 3), P(5, 3), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bAdj(c.p, c.q), c.adjacent) << show(c.p) << " " << show(c.q);
        EXPECT_EQ(bAdj(c.q, c.p), c.adjacent) << show(c.q) << " " << show(c.p);
    }
    // Cells that touch only across the glued border are not neighbours.
    for (Coord j = 1; j <= N; ++j) EXPECT_FALSE(bAdj(P(1, j), P(N - 1, N + 1 - j))) << j;
}

TEST(BoardTables, Sizes) {
    const TableSizes& s = thisSide();
    EXPECT_EQ(adjacentPairList().size(), s.adjacentPairs);
    EXPECT_EQ(edges().size(), s.edges);
    EXPECT_EQ(vertices().size(), s.vertices);
    EXPECT_EQ(s.adjacentPairs - s.edges, s.dropped);
    EXPECT_EQ(vertices().size(), static_cast<std::size_t>(2 * (N - 1) * (N - 1)));
    EXPECT_EQ(edges().size(), static_cast<std::size_t>(3 * (N - 1) * (N - 1)));
    // vertices - edges + cells is 1 for the whole board.
    EXPECT_EQ(static_cast<long>(vertices().size()) - static_cast<long>(edges().size()) +
                  static_cast<long>(cells().size()),
              1);
}

TEST(BoardTables, VerticesAreTheTwoCornersOfEachPosition) { EXPECT_EQ(vertices(), vertexList()); }

TEST(BoardTables, EdgesAreTheAdjacentPairsLessTheDroppedBorderEdges) {
    std::vector<EdgeEntry> expected, dropped;
    for (const EdgeEntry& e : adjacentPairList()) (isDroppedPair(e) ? dropped : expected).push_back(e);
    EXPECT_EQ(dropped.size(), static_cast<std::size_t>(2 * (N - 1)));
    EXPECT_EQ(edges(), expected);
}

TEST(BoardTables, EntriesAreAdjacentAscendingAndDistinct) {
    std::set<std::pair<CellPosition, CellPosition>> seenEdges;
    for (const EdgeEntry& e : edges()) {
        EXPECT_TRUE(bAdj(e.first, e.second));
        EXPECT_LT(e.first, e.second);
        EXPECT_FALSE(cellId2(e.first, e.second));
        EXPECT_TRUE(seenEdges.insert({e.first, e.second}).second);
    }
    std::set<std::tuple<CellPosition, CellPosition, CellPosition>> seenVertices;
    for (const VertexEntry& v : vertices()) {
        EXPECT_TRUE(bAdj(v.first, v.second) && bAdj(v.second, v.third) && bAdj(v.third, v.first));
        EXPECT_LT(v.first, v.second);
        EXPECT_LT(v.second, v.third);
        EXPECT_FALSE(cellId2(v.first, v.second) || cellId2(v.second, v.third) || cellId2(v.first, v.third));
        EXPECT_TRUE(seenVertices.insert({v.first, v.second, v.third}).second);
    }
}

TEST(BoardTables, OnlyTheCornerEntriesNameTheSameCells) {
    std::map<std::multiset<CellPosition>, std::vector<std::size_t>> byCells;
    for (std::size_t k = 0; k < vertices().size(); ++k) {
        const VertexEntry& v = vertices()[k];
        byCells[cellsOf({v.first, v.second, v.third})].push_back(k);
    }
    std::vector<std::vector<std::size_t>> shared;
    for (const auto& [key, where] : byCells)
        if (where.size() > 1) shared.push_back(where);
    ASSERT_EQ(shared.size(), 1u);
    ASSERT_EQ(shared[0].size(), 2u);
    EXPECT_EQ(vertices()[shared[0][0]], V(P(N - 1, 1), P(N, 1), P(N, 2)));
    EXPECT_EQ(vertices()[shared[0][1]], V(P(1, N - 1), P(1, N), P(2, N)));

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

TEST(BoardTables, GoldenEntries) {
    // Entries counted from 1, as the tables are read by a person.
    struct VertexAt {
        Coord side;
        std::size_t index;
        VertexEntry entry;
    };
    const VertexAt vertexCases[] = {
        {5, 1, V(P(1, 1), P(2, 1), P(2, 2))},  {5, 2, V(P(1, 1), P(1, 2), P(2, 2))},
        {5, 3, V(P(2, 1), P(3, 1), P(3, 2))},  {5, 7, V(P(4, 1), P(5, 1), P(5, 2))},
        {5, 26, V(P(1, 4), P(1, 5), P(2, 5))}, {5, 32, V(P(4, 4), P(4, 5), P(5, 5))},
        {9, 15, V(P(8, 1), P(9, 1), P(9, 2))}, {9, 114, V(P(1, 8), P(1, 9), P(2, 9))},
        {9, 128, V(P(8, 8), P(8, 9), P(9, 9))},
    };
    for (const VertexAt& c : vertexCases) {
        if (c.side != N) continue;
        ASSERT_LE(c.index, vertices().size());
        EXPECT_EQ(vertices()[c.index - 1], c.entry) << "vertex " << c.index;
    }
    struct EdgeAt {
        Coord side;
        std::size_t index;
        EdgeEntry entry;
    };
    const EdgeAt edgeCases[] = {
        {5, 1, E(P(1, 1), P(2, 2))},  {5, 2, E(P(2, 1), P(2, 2))},  {5, 3, E(P(2, 1), P(3, 2))},
        {5, 4, E(P(3, 1), P(3, 2))},  {5, 7, E(P(4, 1), P(5, 2))},  {5, 34, E(P(1, 4), P(2, 5))},
        {5, 48, E(P(4, 5), P(5, 5))}, {9, 15, E(P(8, 1), P(9, 2))}, {9, 162, E(P(1, 8), P(2, 9))},
    };
    for (const EdgeAt& c : edgeCases) {
        if (c.side != N) continue;
        ASSERT_LE(c.index, edges().size());
        EXPECT_EQ(edges()[c.index - 1], c.entry) << "edge " << c.index;
    }
}

TEST(BoardTables, GoldenDroppedEntries) {
    const std::vector<EdgeEntry> pairs = adjacentPairList();
    if (N == 5) {
        ASSERT_EQ(pairs.size(), 56u);
        EXPECT_EQ(std::vector<EdgeEntry>(pairs.begin(), pairs.begin() + 6),
                  (std::vector<EdgeEntry>{E(P(1, 1), P(2, 1)), E(P(1, 1), P(1, 2)), E(P(1, 1), P(2, 2)),
                                          E(P(2, 1), P(3, 1)), E(P(2, 1), P(2, 2)), E(P(2, 1), P(3, 2))}));
        const std::vector<EdgeEntry> dropped = {E(P(1, 1), P(2, 1)), E(P(1, 1), P(1, 2)), E(P(2, 1), P(3, 1)),
                                                E(P(3, 1), P(4, 1)), E(P(4, 1), P(5, 1)), E(P(5, 1), P(5, 2)),
                                                E(P(1, 2), P(1, 3)), E(P(5, 2), P(5, 3))};
        std::vector<EdgeEntry> expected;
        for (const EdgeEntry& e : pairs)
            if (std::find(dropped.begin(), dropped.end(), e) == dropped.end()) expected.push_back(e);
        EXPECT_EQ(edges(), expected);
    }
    if (N == 9) {
        ASSERT_EQ(pairs.size(), 208u);
        const std::set<std::size_t> dropped = {1, 2, 4, 7, 10, 13, 16, 19, 22, 25, 27, 50, 52, 75, 77, 100};
        std::vector<EdgeEntry> expected;
        for (std::size_t k = 0; k < pairs.size(); ++k)
            if (!dropped.count(k + 1)) expected.push_back(pairs[k]);
        EXPECT_EQ(edges(), expected);
    }
    // Rows 1 and N lose different runs of edges for even and odd sides.
    struct RowDrops {
        Coord side, lastInRow1, lastInRowN;
    };
    const RowDrops rows[] = {{5, 2, 2}, {6, 3, 2}, {7, 3, 3}, {8, 4, 3}, {9, 4, 4}, {10, 5, 4}};
    for (const RowDrops& r : rows) {
        if (r.side != N) continue;
        for (Coord j = 1; j < N; ++j) {
            const bool inRow1 = std::find(edges().begin(), edges().end(), E(P(1, j), P(1, j + 1))) != edges().end();
            const bool inRowN = std::find(edges().begin(), edges().end(), E(P(N, j), P(N, j + 1))) != edges().end();
            EXPECT_EQ(inRow1, j > r.lastInRow1) << "row 1, column " << j;
            EXPECT_EQ(inRowN, j > r.lastInRowN) << "row N, column " << j;
            EXPECT_EQ(std::find(edges().begin(), edges().end(), E(P(j, 1), P(j + 1, 1))), edges().end());
            EXPECT_NE(std::find(edges().begin(), edges().end(), E(P(j, N), P(j + 1, N))), edges().end());
        }
    }
}

TEST(BoardTables, EntriesPerCellKind) {
    // How many table entries touch each board position's cell, through either position of its pair.
    auto expectedCount = [](CellPosition p) -> std::size_t {
        if (p == P(1, 1) || p == P(N, N)) return 4;
        if (p == P(1, N) || p == P(N, 1)) return 2;
        return 6;
    };
    for (CellPosition p : bigBoard()) {
        EXPECT_EQ(verticesOf(p).size(), expectedCount(p)) << show(p);
        EXPECT_EQ(edgesOf(p).size(), expectedCount(p)) << show(p);
        if (isOnBorder(p)) {
            EXPECT_EQ(verticesOf(p), verticesOf(partner(p))) << show(p);
            EXPECT_EQ(edgesOf(p), edgesOf(partner(p))) << show(p);
        }
    }
    // An inner position lies in 6 entries of each table.
    for (CellPosition p : bigBoard()) {
        if (isOnBorder(p)) continue;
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
        EXPECT_TRUE(verticesOf(p).empty()) << show(p);
        EXPECT_TRUE(edgesOf(p).empty()) << show(p);
    }
}

TEST(BoardTables, VerticesOfAndEdgesOfKeepTableOrder) {
    EXPECT_EQ(verticesOf(P(3, 3)),
              (std::vector<VertexEntry>{V(P(2, 2), P(3, 2), P(3, 3)), V(P(2, 2), P(2, 3), P(3, 3)),
                                        V(P(3, 2), P(3, 3), P(4, 3)), V(P(2, 3), P(3, 3), P(3, 4)),
                                        V(P(3, 3), P(4, 3), P(4, 4)), V(P(3, 3), P(3, 4), P(4, 4))}));
    EXPECT_EQ(edgesOf(P(3, 3)),
              (std::vector<EdgeEntry>{E(P(2, 2), P(3, 3)), E(P(3, 2), P(3, 3)), E(P(2, 3), P(3, 3)),
                                      E(P(3, 3), P(4, 3)), E(P(3, 3), P(3, 4)), E(P(3, 3), P(4, 4))}));
    // The corner cell of (1,N) and (N,1): one entry at each position, the lower-left one first.
    EXPECT_EQ(verticesOf(P(1, N)), (std::vector<VertexEntry>{V(P(N - 1, 1), P(N, 1), P(N, 2)),
                                                              V(P(1, N - 1), P(1, N), P(2, N))}));
}
