/*
 * Looks a cell up in its row's runs of corridor columns; a cell that no run covers, as in the
 * empty last row, is not corridor.
 */
#include "MazeFacts.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// The corridor columns of each row, as runs of columns, both ends included.
const std::array<std::vector<std::pair<int, int>>, maze::Rows> CorridorColumns = {{
    {{0, 17}},
    {{0, 0}, {6, 6}, {9, 9}, {12, 12}, {14, 17}},
    {{0, 0}, {6, 6}, {9, 9}, {12, 12}, {14, 17}},
    {{0, 0}, {3, 7}, {9, 12}, {14, 17}},
    {{0, 0}, {3, 3}, {7, 7}, {14, 17}},
    {{0, 0}, {3, 10}, {12, 17}},
    {{0, 0}, {6, 6}, {10, 10}, {12, 17}},
    {{0, 0}, {6, 6}, {8, 8}, {10, 10}, {12, 17}},
    {{0, 6}, {8, 8}, {10, 10}, {12, 17}},
    {{0, 0}, {4, 4}, {8, 8}, {10, 10}, {12, 17}},
    {{0, 17}},
    {},
}};

} // namespace

bool IsCorridorCell(int row, int column)
{
    // The row is checked before it indexes the array; columns need no check, since no run reaches
    // below 0 or above 17.
    if (row < 0 || row >= maze::Rows)
        return false;
    const auto& runs = CorridorColumns[std::size_t(row)];
    // In row 3, column 8 lies between the runs 3 to 7 and 9 to 12, so the result is false.
    return std::any_of(runs.begin(), runs.end(), [column](const std::pair<int, int>& run) {
        return column >= run.first && column <= run.second;
    });
}
