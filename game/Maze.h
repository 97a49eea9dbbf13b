#pragma once

#include "Direction.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

// The maze: a grid of square cells, each with a kind that tells which of its
// sides are walled off. Movement reads nothing else; the wall pictures only
// show the same walls.
namespace maze {

inline constexpr int Rows = 12;
inline constexpr int Columns = 20;
inline constexpr int16_t Origin = 50;     // top of row 0, left of column 0, in twips
inline constexpr int16_t CellSize = 620;  // one step, in twips

constexpr int16_t RowTop(int row) { return static_cast<int16_t>(Origin + CellSize * row); }
constexpr int16_t ColumnLeft(int column) { return static_cast<int16_t>(Origin + CellSize * column); }

// The change of top and of left, in twips, of a step `way`.
constexpr int16_t TopStep(direction::Code way)
{
    return static_cast<int16_t>(direction::Ways[way].rows * CellSize);
}
constexpr int16_t LeftStep(direction::Code way)
{
    return static_cast<int16_t>(direction::Ways[way].columns * CellSize);
}

// The row whose top is exactly `top` (no rounding to the nearer row), if any.
constexpr std::optional<int> RowAt(int top)
{
    if (top < Origin || (top - Origin) % CellSize != 0 || (top - Origin) / CellSize >= Rows)
        return std::nullopt;
    return (top - Origin) / CellSize;
}

// The column whose left is exactly `left`, if any.
constexpr std::optional<int> ColumnAt(int left)
{
    if (left < Origin || (left - Origin) % CellSize != 0 || (left - Origin) / CellSize >= Columns)
        return std::nullopt;
    return (left - Origin) / CellSize;
}

// Walled-off sides of each cell kind 0 to 12, as bits of direction::Ways.
inline constexpr std::array<uint8_t, 13> WalledSides = [] {
    using enum direction::Code;
    const auto sides = [](std::initializer_list<direction::Code> ways) {
        uint8_t bits = 0;
        for (direction::Code way : ways)
            bits |= direction::SideBit(way);
        return bits;
    };
    return std::array<uint8_t, 13>{
        sides({Up, Down, Left, Right}), // 0
        sides({}),                      // 1
        sides({Up}),                    // 2
        sides({Down}),                  // 3
        sides({Left}),                  // 4
        sides({Right}),                 // 5
        sides({Up, Left}),              // 6
        sides({Up, Right}),             // 7
        sides({Up, Down}),              // 8
        sides({Down, Left}),            // 9
        sides({Left, Right}),           // 10
        sides({Down, Right}),           // 11
        sides({Up, Left, Right}),       // 12
    };
}();

// Whether a cell of `kind` is walled off on the side that a step `way` crosses.
constexpr bool IsWalled(int kind, direction::Code way)
{
    return kind >= 0 && kind < static_cast<int>(WalledSides.size()) &&
           (WalledSides[kind] & direction::SideBit(way));
}

// The kind of every cell, row 0 first, column 0 first.
inline constexpr std::array<std::array<int8_t, Columns>, Rows> Kinds = {{
    {6, 8, 8, 8, 8, 8, 2, 8, 8, 2, 8, 8, 2, 8, 2, 2, 2, 7, 0, 0},
    {10, 1, 1, 1, 1, 1, 10, 0, 0, 10, 0, 0, 10, 0, 4, 1, 1, 5, 0, 0},
    {10, 1, 1, 1, 1, 1, 10, 0, 0, 10, 0, 0, 10, 0, 4, 1, 1, 5, 0, 0},
    {10, 1, 1, 6, 8, 8, 3, 7, 0, 9, 8, 8, 11, 0, 4, 1, 1, 5, 0, 0},
    {10, 1, 1, 10, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 4, 1, 1, 5, 0, 0},
    {10, 1, 1, 9, 8, 8, 2, 3, 8, 8, 7, 0, 6, 2, 1, 1, 1, 5, 0, 0},
    {10, 1, 1, 1, 1, 1, 10, 0, 0, 0, 10, 0, 4, 1, 1, 1, 1, 5, 0, 0},
    {10, 1, 1, 1, 1, 1, 10, 0, 12, 0, 10, 0, 4, 1, 1, 1, 1, 5, 0, 0},
    {4, 8, 8, 8, 2, 8, 11, 0, 10, 0, 10, 0, 4, 1, 1, 1, 1, 5, 0, 0},
    {10, 1, 1, 1, 10, 0, 0, 0, 10, 0, 10, 0, 4, 1, 1, 1, 1, 5, 0, 0},
    {9, 8, 8, 8, 3, 8, 8, 8, 3, 8, 3, 8, 3, 3, 3, 3, 3, 11, 0, 0},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
}};

} // namespace maze
