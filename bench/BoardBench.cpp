// eulerChar of one colour of a full board, by the incidence masks and by the
// literal filtering of the vertex and edge tables.
#include <benchmark/benchmark.h>

#include "Board.h"
#include "Literal.h"

namespace {

// The red tiles of a finished game that took the cells in board order, red
// first: every other cell, 41 of them on the side-10 board.
Board::Positions redOfFullBoard() {
    Board::BoardState bs = Board::startBoardState();
    Board::Tile turn = Board::RED;
    for (Board::CellPosition p : Board::cells()) {
        bs = Board::putTile(turn, p, bs);
        turn = Board::non(turn);
    }
    return Board::redTiles(bs);
}

void BM_eulerChar(benchmark::State& state) {
    const Board::Positions xs = redOfFullBoard();
    state.counters["positions"] = static_cast<double>(xs.size());
    state.counters["euler"] = Board::eulerChar(xs);
    for (auto _ : state) benchmark::DoNotOptimize(Board::eulerChar(xs));
}
BENCHMARK(BM_eulerChar);

void BM_eulerCharLiteral(benchmark::State& state) {
    const Board::Positions xs = redOfFullBoard();
    state.counters["positions"] = static_cast<double>(xs.size());
    state.counters["euler"] = Literal::eulerChar(xs);
    for (auto _ : state) benchmark::DoNotOptimize(Literal::eulerChar(xs));
}
BENCHMARK(BM_eulerCharLiteral);

}  // namespace

BENCHMARK_MAIN();
