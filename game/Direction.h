#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The four ways to step through the maze, in one table: the code that
// LastMove and HuntDir hold, the side of a cell that the step crosses (one bit
// of a cell kind's walled sides), and the step itself, in rows and columns.
namespace direction {

enum Code : uint8_t {
    None = 0, // no step yet: earns no bonus
    Down = 1,
    Up = 2,
    Right = 3,
    Left = 4,
};

struct Way
{
    Code code;
    uint8_t side;
    int8_t rows, columns;
};

// Indexed by code.
inline constexpr std::array<Way, 5> Ways = {{
    {None, 0, 0, 0},
    {Down, 2, 1, 0},
    {Up, 1, -1, 0},
    {Right, 8, 0, 1},
    {Left, 4, 0, -1},
}};

static_assert(
    [] {
        for (std::size_t code = 0; code < Ways.size(); ++code)
            if (Ways[code].code != code)
                return false;
        return true;
    }(),
    "each way at the place of its code");

// The bit of the side that a step `code` crosses.
constexpr uint8_t SideBit(Code code) { return Ways[code].side; }

} // namespace direction
