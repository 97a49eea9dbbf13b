#pragma once

#include <array>
#include <cstdint>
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

enum Side : uint8_t { Up = 1, Down = 2, Left = 4, Right = 8 };

// Walled-off sides of each cell kind 0 to 12.
inline constexpr std::array<uint8_t, 13> WalledSides = {
    Up | Down | Left | Right, // 0
    0,                        // 1
    Up,                       // 2
    Down,                     // 3
    Left,                     // 4
    Right,                    // 5
    Up | Left,                // 6
    Up | Right,               // 7
    Up | Down,                // 8
    Down | Left,              // 9
    Left | Right,             // 10
    Down | Right,             // 11
    Up | Left | Right,        // 12
};

constexpr bool IsWalled(int kind, Side side)
{
    return kind >= 0 && kind < static_cast<int>(WalledSides.size()) && (WalledSides[kind] & side);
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
