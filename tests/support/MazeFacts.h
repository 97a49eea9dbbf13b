#pragma once

#include "game/Maze.h"

// What the maze is, as its plan shows it, for tests to hold the table and the
// wall pictures against.

// A step to a neighbouring cell: the side it crosses, the move, and the side
// of the neighbour that faces back.
struct MazeStep
{
    direction::Code side;
    int dRow, dColumn;
    direction::Code facing;
};

inline constexpr MazeStep MazeSteps[] = {{direction::Up, -1, 0, direction::Down},
                                         {direction::Down, 1, 0, direction::Up},
                                         {direction::Left, 0, -1, direction::Right},
                                         {direction::Right, 0, 1, direction::Left}};

// Whether a cell is one of the 132 corridor cells of the plan.
bool IsCorridorCell(int row, int column);
