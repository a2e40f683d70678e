// The counting forms of eulerChar, addIdenticals and emptyCells against the
// literal filters, on many random regions.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "BoardTesting.h"
#include "Literal.h"

using namespace Board;
using namespace BoardTesting;

namespace {

// Kinds of random lists: what a game stores, and what it never builds.
enum class Kind {
    gameTiles,          // distinct representatives, as a game stores them
    anyBoardPositions,  // board positions with repeats
    gluedPairs,         // both positions of border cells, in either order
    nonRepresentatives, // border positions that are not representatives, with some representatives
    withRing,           // anything from rows and columns 0 to N+1
};

// Each test loops over this array, so a new Kind is tried only once it is listed here and has a
// case in make.
constexpr Kind kinds[] = {Kind::gameTiles, Kind::anyBoardPositions, Kind::gluedPairs, Kind::nonRepresentatives,
                          Kind::withRing};

// Draws lists and boards from one seeded generator. Each call moves the generator on, so a failing
// list comes back only by making the same calls in the same order from the same seed, with the
// same standard library, since the results of std::shuffle and the distributions differ between
// libraries.
class RandomRegions {
public:
    explicit RandomRegions(unsigned seed) : rng_(seed) {}

    Positions make(Kind kind) {
        switch (kind) {
            case Kind::gameTiles: {
                Positions cs = cells();
                std::shuffle(cs.begin(), cs.end(), rng_);
                // upTo never exceeds the size, so this only shortens the shuffled list. The result
                // may be empty or hold every cell.
                cs.resize(upTo(cs.size()));
                return cs;
            }
            // More draws than there are positions force repeats: on side 5 up to 50 draws come
            // from 25 positions.
            case Kind::anyBoardPositions: return draw(bigBoard(), upTo(2 * bigBoard().size()));
            case Kind::gluedPairs: {
                Positions border;
                // The two iterators come from separate calls, so bigBoard has to return the same
                // list each time.
                std::copy_if(bigBoard().begin(), bigBoard().end(), std::back_inserter(border), isOnBorder);
                Positions xs = draw(border, upTo(border.size()));
                // The length is fixed before the loop because the loop appends to xs; otherwise it
                // would also visit the partners it has just added.
                const std::size_t n = xs.size();
                for (std::size_t k = 0; k < n; ++k)
                    if (coin()) xs.push_back(partner(xs[k]));
                xs = withSome(xs, cells(), upTo(10));
                // Without this shuffle the added partners would all stand behind the positions
                // drawn first, and the extra cells at the very end.
                std::shuffle(xs.begin(), xs.end(), rng_);
                return xs;
            }
            case Kind::nonRepresentatives: {
                Positions nonReps;
                for (CellPosition p : bigBoard())
                    if (representative(p) != p) nonReps.push_back(p);
                // A side of 5 has 8 such positions, so up to 16 are drawn, followed by up to 8 of
                // the 17 cells.
                Positions xs = draw(nonReps, upTo(2 * nonReps.size()));
                xs = withSome(xs, cells(), upTo(cells().size() / 2));
                std::shuffle(xs.begin(), xs.end(), rng_);
                return xs;
            }
            case Kind::withRing: {
                const Positions ring = boardAndRing();
                return draw(ring, upTo(ring.size()));
            }
        }
        // Every case returns, so only a value outside the enumerators gets here.
        return {};
    }

    // Red and blue lists as a game leaves them after a random number of moves.
    BoardState gameBoard() {
        // The moves are a prefix of the shuffled cells, so no cell is played twice. Red begins:
        // five moves leave three red tiles and two blue.
        Positions cs = cells();
        std::shuffle(cs.begin(), cs.end(), rng_);
        BoardState bs = startBoardState();
        Tile turn = RED;
        const std::size_t moves = upTo(cs.size());
        for (std::size_t k = 0; k < moves; ++k, turn = non(turn)) bs = putTile(turn, cs[k], bs);
        return bs;
    }

    bool coin() { return std::uniform_int_distribution<int>(0, 1)(rng_) == 1; }

private:
    // Both ends are included, so 0 and n itself can come up.
    std::size_t upTo(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(rng_); }

    // Draws with replacement. The list from must not be empty, as size() - 1 would wrap round to a
    // huge index.
    Positions draw(const Positions& from, std::size_t count) {
        std::uniform_int_distribution<std::size_t> pick(0, from.size() - 1);
        Positions xs;
        for (std::size_t k = 0; k < count; ++k) xs.push_back(from[pick(rng_)]);
        return xs;
    }

    // Appends to its own copy of xs; the caller shuffles if the order matters.
    Positions withSome(Positions xs, const Positions& from, std::size_t count) {
        const Positions more = draw(from, count);
        xs.insert(xs.end(), more.begin(), more.end());
        return xs;
    }

    std::mt19937 rng_;
};

constexpr unsigned seeds = 120;

}  // namespace

// A fresh generator per seed makes the seed in the message enough to find a failing list again
// without running the earlier seeds.
TEST(BoardFastPaths, EulerCharMatchesTheLiteralCount) {
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        RandomRegions random(seed);
        for (Kind kind : kinds) {
            const Positions xs = random.make(kind);
            ASSERT_EQ(eulerChar(xs), Literal::eulerChar(xs))
                << "seed " << seed << " kind " << static_cast<int>(kind) << " " << show(xs);
        }
        // Drawn after the five lists, so this board depends on their draws as well as on the seed.
        const BoardState bs = random.gameBoard();
        ASSERT_EQ(eulerChar(bs.redTiles), Literal::eulerChar(bs.redTiles)) << "seed " << seed << " " << show(bs);
        ASSERT_EQ(eulerChar(bs.blueTiles), Literal::eulerChar(bs.blueTiles)) << "seed " << seed << " " << show(bs);
    }
}

TEST(BoardFastPaths, AddIdenticalsMatchesTheLiteralScan) {
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        RandomRegions random(seed);
        for (Kind kind : kinds) {
            const Positions xs = random.make(kind);
            // Compares whole lists, so the order of the result counts as well as its members.
            ASSERT_EQ(addIdenticals(xs), Literal::addIdenticals(xs))
                << "seed " << seed << " kind " << static_cast<int>(kind) << " " << show(xs);
        }
    }
}

TEST(BoardFastPaths, EmptyCellsMatchesTheLiteralSetDifference) {
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        RandomRegions random(seed);
        const BoardState game = random.gameBoard();
        ASSERT_EQ(emptyCells(game), Literal::emptyCells(game)) << "seed " << seed << " " << show(game);
        for (Kind kind : kinds) {
            // Split an arbitrary list between the colours, so that both lists take part.
            const Positions xs = random.make(kind);
            BoardState bs;
            // Each position goes to a random colour, so a repeat or a glued pair can end up
            // divided between red and blue, which gameBoard does not produce.
            for (CellPosition p : xs) (random.coin() ? bs.redTiles : bs.blueTiles).push_back(p);
            ASSERT_EQ(emptyCells(bs), Literal::emptyCells(bs))
                << "seed " << seed << " kind " << static_cast<int>(kind) << " " << show(bs);
        }
    }
}
