// The six programs' constants as the tests expect them, written out here
// apart from the build's own settings so that a wrong setting shows.
#pragma once

#include <cstdint>

namespace Programs {

struct Program {
    std::int64_t side;
    const char* title;
    std::int64_t start;  // the cursor's start position is (start, start)
    float offsetX;       // the board's translation
    float offsetY;
    bool scaled;         // whether the board is scaled, and by how much
    float scale;
};

inline constexpr Program programs[] = {
    {5, "Tessary 5*5", 2, -0.2f, 0.5f, false, 1.0f},   {6, "Tessary 6*6", 3, -0.3f, 0.8f, false, 1.0f},
    {7, "Tessary 7*7", 4, -0.3f, 0.8f, false, 1.0f},   {8, "Tessary 8*8", 4, -0.3f, 0.8f, true, 0.9f},
    {9, "Tessary 9*9", 4, -0.3f, 0.8f, true, 0.8f},    {10, "Tessary 10*10", 5, -0.35f, 0.8f, true, 0.75f},
};

// The program of a board side, or nullptr when there is none.
inline constexpr const Program* programOfSide(std::int64_t side) {
    for (const Program& p : programs)
        if (p.side == side) return &p;
    return nullptr;
}

}  // namespace Programs
