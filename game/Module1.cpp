/*
 * Turns the shared position into a maze cell kind by table lookup.
 */
#include "Module1.h"

#include "Maze.h"

void Module1::ClassifyCell()
{
    const auto row = maze::RowAt(PosTop);
    const auto column = maze::ColumnAt(PosLeft);
    if (row && column)
        CellKind = maze::Kinds[*row][*column];
}
