// Readable board positions and table entries in GoogleTest's failure
// messages, found through the Board namespace.
#pragma once

#include <ostream>

#include "Board.h"

namespace Board {

inline void PrintTo(const CellPosition& p, std::ostream* os) { *os << show(p); }
inline void PrintTo(const EdgeEntry& e, std::ostream* os) {
    *os << "(" << show(e.first) << "," << show(e.second) << ")";
}
inline void PrintTo(const VertexEntry& v, std::ostream* os) {
    *os << "(" << show(v.first) << "," << show(v.second) << "," << show(v.third) << ")";
}

}  // namespace Board
