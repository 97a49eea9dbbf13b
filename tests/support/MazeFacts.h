#pragma once

#include "game/Maze.h"

// What the maze is, as its plan shows it, for tests to hold the table and the
// wall pictures against.

// A step to a neighbouring cell: the side it crosses, the move, and the side
// of the neighbour that faces back.
struct MazeStep
{
    maze::Side side;
    int dRow, dColumn;
    maze::Side facing;
};

inline constexpr MazeStep MazeSteps[] = {{maze::Up, -1, 0, maze::Down},
                                         {maze::Down, 1, 0, maze::Up},
                                         {maze::Left, 0, -1, maze::Right},
                                         {maze::Right, 0, 1, maze::Left}};

// Whether a cell is one of the 132 corridor cells of the plan.
bool IsCorridorCell(int row, int column);
