/*
 * Computes the combinatorics of a rhombus of N by N positions whose opposite border positions are
 * glued into one cell. Constant tables are built once, on first use, in a chain: bigBoard gives
 * the cells and the adjacent pairs, the pairs give vertices and edges, and incidence turns these
 * into per-cell bit masks. Queries on a board state read the tables, and putTile returns a new
 * board instead of changing one. Nothing that incidence calls while building may call incidence
 * again, since re-entering a static's initialisation is undefined.
 */
#include "Board.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <iterator>

namespace Board {

namespace {

constexpr Coord N = boardSize;
static_assert(N >= 2, "the board needs a side of at least 2");

constexpr std::size_t positionCount = static_cast<std::size_t>(N * N);
// The 4N-4 border positions are glued in pairs, which takes 2N-2 off N*N: for N = 10, 100
// positions make 82 cells.
constexpr std::size_t cellCount = static_cast<std::size_t>(N * N - 2 * N + 2);
// Each unit square of four positions is cut by its diagonal into two triangles, one vertex entry
// each: 162 for N = 10.
constexpr std::size_t vertexCount = static_cast<std::size_t>(2 * (N - 1) * (N - 1));
// There are 2N(N-1) straight and (N-1)(N-1) diagonal adjacent pairs, and gluing removes 2(N-1)
// straight ones: 180 + 81 - 18 = 243 for N = 10. The sizes must match the tables, because
// bitset::set throws past its end.
constexpr std::size_t edgeCount = static_cast<std::size_t>(3 * (N - 1) * (N - 1));

bool onBoard(CellPosition p) { return p.row >= 1 && p.row <= N && p.column >= 1 && p.column <= N; }

// Index of a board position in board order.
std::size_t boardIndex(CellPosition p) {
    // Needs a position on the board. For N = 10, (3,2) gives 1 * 10 + 2 = 12, its place in
    // bigBoard.
    return static_cast<std::size_t>((p.column - 1) * N + (p.row - 1));
}

using CellSet = std::bitset<cellCount>;
using VertexSet = std::bitset<vertexCount>;
using EdgeSet = std::bitset<edgeCount>;

// Per-position and per-cell lookups over the constant tables, for the
// per-frame queries; they give the same results as the literal filters.
struct Incidence {
    std::vector<std::size_t> cellOf;  // board index -> index in cells()
    std::vector<VertexSet> verticesOfCell;
    std::vector<EdgeSet> edgesOfCell;
    Positions cellsAscending;
};

const Incidence& incidence() {
    static const Incidence table = [] {
        Incidence t;
        const Positions& cs = cells();
        t.cellOf.assign(positionCount, 0);
        for (std::size_t i = 0; i < cs.size(); ++i) {
            t.cellOf[boardIndex(cs[i])] = i;
            // Both positions of a glued pair get one index. The border test is needed because
            // partner reflects inner positions too, and those are not glued.
            if (isOnBorder(cs[i])) t.cellOf[boardIndex(partner(cs[i]))] = i;
        }
        auto cellOf = [&t](CellPosition p) { return t.cellOf[boardIndex(p)]; };
        t.verticesOfCell.assign(cellCount, VertexSet{});
        const auto& vs = vertices();
        for (std::size_t i = 0; i < vs.size(); ++i) {
            // Entries hold plain positions, so going through cellOf lets a border cell collect the
            // entries met at both of its positions.
            t.verticesOfCell[cellOf(vs[i].first)].set(i);
            t.verticesOfCell[cellOf(vs[i].second)].set(i);
            t.verticesOfCell[cellOf(vs[i].third)].set(i);
        }
        t.edgesOfCell.assign(cellCount, EdgeSet{});
        const auto& es = edges();
        for (std::size_t i = 0; i < es.size(); ++i) {
            t.edgesOfCell[cellOf(es[i].first)].set(i);
            t.edgesOfCell[cellOf(es[i].second)].set(i);
        }
        // cells() runs down the columns, while emptyCells returns its result ordered by row first,
        // hence the sorted copy.
        t.cellsAscending = cs;
        std::sort(t.cellsAscending.begin(), t.cellsAscending.end());
        return t;
    }();
    return table;
}

// The cells named by the board positions of xs; other entries name none.
CellSet cellsNamedBy(const Positions& xs) {
    const Incidence& inc = incidence();
    CellSet named;
    for (CellPosition x : xs)
        if (onBoard(x)) named.set(inc.cellOf[boardIndex(x)]);
    return named;
}

// Keeps the first of equal entries, in order. The search is linear because the entry types define
// equality but no ordering.
template <typename Entry>
std::vector<Entry> withoutRepeats(const std::vector<Entry>& xs) {
    std::vector<Entry> kept;
    for (const Entry& e : xs)
        if (std::find(kept.begin(), kept.end(), e) == kept.end()) kept.push_back(e);
    return kept;
}

std::string showNumber(Coord n) { return std::to_string(n); }

template <typename T, typename Show>
std::string showList(const std::vector<T>& xs, Show showOne) {
    std::string s = "[";
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (i != 0) s += ",";
        s += showOne(xs[i]);
    }
    return s + "]";
}

}  // namespace

// ---- positions and the glued border ----

const Positions& bigBoard() {
    static const Positions board = [] {
        Positions ps;
        for (Coord c = 1; c <= N; ++c)
            for (Coord r = 1; r <= N; ++r) ps.push_back({r, c});
        return ps;
    }();
    return board;
}

bool isOnBorder(CellPosition p) { return p.row == 1 || p.row == N || p.column == 1 || p.column == N; }

CellPosition partner(CellPosition p) { return {N + 1 - p.row, N + 1 - p.column}; }

// Row 1 is glued to row N and column 1 to column N, each in reverse: for N = 10, (1,4) pairs with
// (10,7), since 4 + 7 = 11. A position never pairs with itself; cellId adds that case.
bool cellId2(CellPosition a, CellPosition b) {
    if (a.row != 1 && a.column != 1 && b.row != 1 && b.column != 1) return false;
    if (a.row == 1) return b.row == N && a.column + b.column == N + 1;
    if (a.column == 1) return b.column == N && a.row + b.row == N + 1;
    // Here b's row or column is 1, so the swapped call ends without swapping again.
    return cellId2(b, a);
}

bool cellId(CellPosition a, CellPosition b) { return a == b || cellId2(a, b); }

// Repeats and glued pairs collapse in the bit set, and walking bigBoard sets the order: for N =
// 10, (1,4) alone gives (1,4) and (10,7).
Positions addIdenticals(const Positions& xs) {
    const Incidence& inc = incidence();
    const CellSet named = cellsNamedBy(xs);
    Positions result;
    if (named.none()) return result;
    for (CellPosition p : bigBoard())
        if (named.test(inc.cellOf[boardIndex(p)])) result.push_back(p);
    return result;
}

// Comparing with later elements only makes the last of each group survive. So for N = 10 cells()
// represents the pair (1,4) and (10,7) by (10,7).
Positions dropIdenticals(const Positions& xs) {
    Positions result;
    for (auto it = xs.begin(); it != xs.end(); ++it) {
        const CellPosition p = *it;
        if (std::none_of(std::next(it), xs.end(), [p](CellPosition q) { return cellId(p, q); }))
            result.push_back(p);
    }
    return result;
}

const Positions& cells() {
    static const Positions cs = dropIdenticals(bigBoard());
    return cs;
}

// ---- tiles and board state ----

Tile non(Tile t) { return t == RED ? BLUE : RED; }

Positions allTiles(const BoardState& bs) {
    Positions all = bs.redTiles;
    all.insert(all.end(), bs.blueTiles.begin(), bs.blueTiles.end());
    return all;
}

const BoardState& startBoardState() {
    static const BoardState start{};
    return start;
}

// For N = 10 a tile put on (1,4) is stored as (10,7). emptyCells depends on this, as it ignores
// tiles stored under any other position of the cell.
BoardState putTile(Tile tile, CellPosition p, const BoardState& bs) {
    const bool isRed = tile == RED;
    const Positions& cs = cells();
    const CellPosition stored = std::find(cs.begin(), cs.end(), p) != cs.end() ? p : partner(p);
    auto withFront = [stored](const Positions& xs) {
        Positions ys;
        ys.reserve(xs.size() + 1);
        ys.push_back(stored);
        ys.insert(ys.end(), xs.begin(), xs.end());
        return ys;
    };
    if (isRed) return BoardState{withFront(bs.redTiles), bs.blueTiles};
    return BoardState{bs.redTiles, withFront(bs.blueTiles)};
}

bool isAvailable(CellPosition p, const BoardState& bs) {
    if (!onBoard(p)) return false;
    // Comparing by cellId lets a tile on one position of a glued pair block the other as well.
    auto sameCell = [p](CellPosition t) { return cellId(p, t); };
    return std::none_of(bs.redTiles.begin(), bs.redTiles.end(), sameCell) &&
           std::none_of(bs.blueTiles.begin(), bs.blueTiles.end(), sameCell);
}

// Compares counts, not coverage, so it relies on callers asking isAvailable before putTile: a cell
// filled twice would count twice.
bool isFinished(const BoardState& bs) { return bs.redTiles.size() + bs.blueTiles.size() == cells().size(); }

Positions emptyCells(const BoardState& bs) {
    const Incidence& inc = incidence();
    const Positions& cs = cells();
    // Only a tile stored exactly at a representative position takes that cell out.
    CellSet taken;
    auto take = [&](const Positions& tiles) {
        for (CellPosition t : tiles) {
            // boardIndex of an off-board position could name another cell's slot or fall outside
            // cellOf.
            if (!onBoard(t)) continue;
            const std::size_t i = inc.cellOf[boardIndex(t)];
            if (cs[i] == t) taken.set(i);
        }
    };
    take(bs.redTiles);
    take(bs.blueTiles);
    Positions result;
    for (CellPosition p : inc.cellsAscending)
        if (!taken.test(inc.cellOf[boardIndex(p)])) result.push_back(p);
    return result;
}

std::string show(Tile t, int /*precedence*/) { return t == RED ? "RED" : "BLUE"; }

std::string show(const std::vector<Tile>& ts) {
    return showList(ts, [](Tile t) { return show(t); });
}

std::string show(CellPosition p) { return "(" + showNumber(p.row) + "," + showNumber(p.column) + ")"; }

std::string show(const Positions& ps) {
    return showList(ps, [](CellPosition p) { return show(p); });
}

// The empty board reads BoardState {redTiles = [], blueTiles = []}, wrapped in parentheses when
// the precedence asks for it.
std::string show(const BoardState& bs, int precedence) {
    const std::string body =
        "BoardState {redTiles = " + show(bs.redTiles) + ", blueTiles = " + show(bs.blueTiles) + "}";
    return precedence >= 11 ? "(" + body + ")" : body;
}

std::string show(const std::vector<BoardState>& bss) {
    return showList(bss, [](const BoardState& bs) { return show(bs); });
}

// ---- adjacency, vertices and edges ----

bool bAdj(CellPosition p, CellPosition q) {
    // The only diagonal that counts is the one where row and column grow together: (3,3) touches
    // (4,4) but not (4,2).
    const Coord i = p.row, j = p.column, k = q.row, l = q.column;
    if (i == k && (j - l == 1 || l - j == 1)) return true;
    if (i == k + 1 && (j == l || j == l + 1)) return true;
    return k == i + 1 && (l == j || l == j + 1);
}

namespace {

// Every adjacent pair of the rhombus once, by board order of the first
// position, then of the second.
const std::vector<EdgeEntry>& adjacentPairs() {
    static const std::vector<EdgeEntry> pairs = [] {
        std::vector<EdgeEntry> ps;
        for (CellPosition a : bigBoard())
            for (CellPosition b : bigBoard())
                if (a < b && bAdj(a, b)) ps.push_back({a, b});
        return ps;
    }();
    return pairs;
}

bool isStraight(const EdgeEntry& e) { return e.first.row == e.second.row || e.first.column == e.second.column; }

// Gluing reverses the order of the two ends, so they are matched crosswise too: for N = 10,
// (1,4)-(1,5) is the twin of (10,6)-(10,7), with (1,4) glued to (10,7) and (1,5) to (10,6).
bool areTwins(const EdgeEntry& e, const EdgeEntry& f) {
    return (cellId2(f.first, e.first) && cellId2(f.second, e.second)) ||
           (cellId2(f.first, e.second) && cellId2(f.second, e.first));
}

}  // namespace

// Extends each ascending pair by a still later position adjacent to both ends, so a triangle
// appears once. Gluing joins sides of triangles but never merges two of them, so no twins are
// dropped here.
const std::vector<VertexEntry>& vertices() {
    static const std::vector<VertexEntry> vs = [] {
        std::vector<VertexEntry> out;
        for (const EdgeEntry& e : adjacentPairs())
            for (CellPosition c : bigBoard())
                if (e.second < c && bAdj(e.second, c) && bAdj(c, e.first)) out.push_back({e.first, e.second, c});
        return out;
    }();
    return vs;
}

const std::vector<EdgeEntry>& edges() {
    static const std::vector<EdgeEntry> es = [] {
        const std::vector<EdgeEntry>& ps = adjacentPairs();
        std::vector<EdgeEntry> out;
        for (auto it = ps.begin(); it != ps.end(); ++it) {
            const EdgeEntry& e = *it;
            // Of two glued border edges the later in the list stays. Diagonal pairs are exempt:
            // for N = 10, (1,9)-(2,10) and (9,1)-(10,2) have glued ends, yet they are separate
            // edges at opposite corners.
            const bool dropped = isStraight(e) && std::any_of(std::next(it), ps.end(),
                                                              [&e](const EdgeEntry& f) { return areTwins(e, f); });
            if (!dropped) out.push_back(e);
        }
        return out;
    }();
    return es;
}

// ---- Euler characteristic ----

std::vector<VertexEntry> verticesOf(CellPosition p) {
    // Matching by cellId gathers both sides of the border: for N = 10, (1,4) gets three triangles
    // at its own position and three at (10,7).
    std::vector<VertexEntry> out;
    for (const VertexEntry& v : vertices())
        if (cellId(v.first, p) || cellId(v.second, p) || cellId(v.third, p)) out.push_back(v);
    return out;
}

std::vector<EdgeEntry> edgesOf(CellPosition p) {
    std::vector<EdgeEntry> out;
    for (const EdgeEntry& e : edges())
        if (cellId(e.first, p) || cellId(e.second, p)) out.push_back(e);
    return out;
}

std::vector<VertexEntry> verticesOf2(const Positions& xs) {
    // Neighbouring cells share entries, so the joined list holds repeats until withoutRepeats
    // removes them.
    std::vector<VertexEntry> all;
    for (CellPosition p : xs) {
        const auto vs = verticesOf(p);
        all.insert(all.end(), vs.begin(), vs.end());
    }
    return withoutRepeats(all);
}

std::vector<EdgeEntry> edgesOf2(const Positions& xs) {
    std::vector<EdgeEntry> all;
    for (CellPosition p : xs) {
        const auto es = edgesOf(p);
        all.insert(all.end(), es.begin(), es.end());
    }
    return withoutRepeats(all);
}

// A lone inner cell gives 6 - 6 + 1 = 1. Two adjacent inner cells share two vertices and one edge:
// 10 - 11 + 2 = 1. All cells for N = 10 give 162 - 243 + 82 = 1.
int eulerChar(const Positions& xs) {
    if (xs.empty()) return 0;
    const Incidence& inc = incidence();
    // Vertices and edges touched by the cells of xs, as unions of per-cell masks.
    const CellSet named = cellsNamedBy(xs);
    VertexSet vs;
    EdgeSet es;
    for (std::size_t i = 0; i < cellCount; ++i) {
        if (!named.test(i)) continue;
        vs |= inc.verticesOfCell[i];
        es |= inc.edgesOfCell[i];
    }
    // Distinct positions by position equality: the two positions of a glued
    // pair count twice, and positions off the board count too.
    std::bitset<positionCount> seen;
    Positions offBoard;
    for (CellPosition x : xs) {
        if (onBoard(x))
            seen.set(boardIndex(x));
        else
            offBoard.push_back(x);
    }
    // std::unique drops only neighbouring repeats, so equal positions must first be sorted
    // together.
    std::sort(offBoard.begin(), offBoard.end());
    const auto offBoardDistinct = std::distance(offBoard.begin(), std::unique(offBoard.begin(), offBoard.end()));
    // The counts are unsigned and the edges can outnumber the vertices, so each is cast before
    // subtracting.
    return static_cast<int>(vs.count()) - static_cast<int>(es.count()) + static_cast<int>(seen.count()) +
           static_cast<int>(offBoardDistinct);
}

}  // namespace Board
