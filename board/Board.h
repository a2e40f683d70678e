// The board of side boardSize: positions, the glued border, tiles, the cell
// complex, the Euler characteristic of a region, and the drawing of the cells.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "TessaryBuild.h"

namespace Board {

// A row or a column; the system only ever makes values from 0 to N+1.
using Coord = std::int64_t;

inline constexpr Coord boardSize = TessaryBuild::boardSize;

// A board position; ordered by row, then by column.
struct CellPosition {
    Coord row;
    Coord column;
    friend bool operator==(const CellPosition&, const CellPosition&) = default;
    friend std::strong_ordering operator<=>(const CellPosition&, const CellPosition&) = default;
};

// An edge entry: two adjacent positions in ascending order.
struct EdgeEntry {
    CellPosition first;
    CellPosition second;
    friend bool operator==(const EdgeEntry&, const EdgeEntry&) = default;
};

// A vertex entry: three pairwise adjacent positions in ascending order.
struct VertexEntry {
    CellPosition first;
    CellPosition second;
    CellPosition third;
    friend bool operator==(const VertexEntry&, const VertexEntry&) = default;
};

using Positions = std::vector<CellPosition>;

// ---- positions and the glued border ----

// All N*N positions in board order: column outer, row inner.
const Positions& bigBoard();
bool isOnBorder(CellPosition p);
CellPosition partner(CellPosition p);
// a and b are the two positions of a glued pair.
bool cellId2(CellPosition a, CellPosition b);
// a and b denote the same cell.
bool cellId(CellPosition a, CellPosition b);
// Every board position of every cell named in xs, in board order, each once.
Positions addIdenticals(const Positions& xs);
// xs without each element that denotes the same cell as a later element.
Positions dropIdenticals(const Positions& xs);
// The representative position of every cell, in board order.
const Positions& cells();

// ---- tiles and board state ----

enum class Tile { RED, BLUE };
inline constexpr Tile RED = Tile::RED;
inline constexpr Tile BLUE = Tile::BLUE;

Tile non(Tile t);

struct BoardState {
    Positions redTiles;   // newest first
    Positions blueTiles;  // newest first
};

inline const Positions& redTiles(const BoardState& bs) { return bs.redTiles; }
inline const Positions& blueTiles(const BoardState& bs) { return bs.blueTiles; }
Positions allTiles(const BoardState& bs);

const BoardState& startBoardState();
// The board with the tile stored under p's representative position; p's cell is not checked.
BoardState putTile(Tile tile, CellPosition p, const BoardState& bs);
// p lies on the board and its cell holds no tile.
bool isAvailable(CellPosition p, const BoardState& bs);
bool isFinished(const BoardState& bs);
// The representative positions holding no tile, in ascending order.
Positions emptyCells(const BoardState& bs);

// Text forms. A tile ignores the precedence; a BoardState is parenthesised from 11 on.
std::string show(Tile t, int precedence = 0);
std::string show(const std::vector<Tile>& ts);
std::string show(CellPosition p);
std::string show(const Positions& ps);
std::string show(const BoardState& bs, int precedence = 0);
std::string show(const std::vector<BoardState>& bss);

// ---- adjacency, vertices and edges ----

// p and q are neighbours on the six-neighbour grid, gluing ignored.
bool bAdj(CellPosition p, CellPosition q);
const std::vector<VertexEntry>& vertices();
const std::vector<EdgeEntry>& edges();

// ---- Euler characteristic ----

std::vector<VertexEntry> verticesOf(CellPosition p);
std::vector<EdgeEntry> edgesOf(CellPosition p);
std::vector<VertexEntry> verticesOf2(const Positions& xs);
std::vector<EdgeEntry> edgesOf2(const Positions& xs);
// Vertices minus edges of the cells of xs, plus the distinct positions of xs.
int eulerChar(const Positions& xs);

// ---- geometry and drawing ----

struct ColorTriple {
    float red;
    float green;
    float blue;
};

inline constexpr ColorTriple red{1.0f, 0.0f, 0.0f};
inline constexpr ColorTriple blue{0.0f, 0.0f, 1.0f};
inline constexpr ColorTriple gray{0.5f, 0.5f, 0.5f};
inline constexpr ColorTriple black{0.0f, 0.0f, 0.0f};
inline constexpr ColorTriple white{1.0f, 1.0f, 1.0f};
inline constexpr ColorTriple green{0.0f, 1.0f, 0.0f};

struct DrawingPoint {
    float x;
    float y;
};

// The drawing coordinates of p's centre.
DrawingPoint toBoardPosition(CellPosition p);
// Draws p as one filled hexagon of colour c.
void paintCell(ColorTriple c, CellPosition p);
// Draws every board position, coloured by its cell's content.
void renderBoard(const BoardState& bs);

}  // namespace Board
