/*
 * Checks the maze table, the lookup that turns a position into a cell kind, and the cells that can
 * be reached through open sides. Position tests go through KindAt, which runs
 * Module1::ClassifyCell on a fresh object, while movement tests read maze::Kinds directly and
 * flood-fill it with Reach or ReachWithSeveralKeys. Both searches yield sets of row and column
 * pairs, so reachable areas compare by plain set equality. No state passes between tests, so they
 * don't depend on their order.
 */
#include "support/MazeFacts.h"

#include "game/Maze.h"
#include "game/Module1.h"

#include <QtTest>

#include <array>
#include <cmath>
#include <queue>
#include <set>
#include <utility>

namespace {

using Cell = std::pair<int, int>; // row, column

// The kind starts at -1, which no table entry uses, because ClassifyCell leaves CellKind alone
// when the position matches no cell. A missed lookup therefore returns -1 instead of passing for
// kind 0. Positions must fit in 16 bits; the largest used here is 12450.
int KindAt(int top, int left)
{
    Module1 module1;
    module1.CellKind = -1;
    module1.PosTop = int16_t(top);
    module1.PosLeft = int16_t(left);
    module1.ClassifyCell();
    return module1.CellKind;
}

// Indexes the table without a bounds check, so callers must pass a cell that is on the grid.
bool Open(int row, int column, direction::Code side)
{
    return !maze::IsWalled(maze::Kinds[row][column], side);
}

bool OnGrid(int row, int column)
{
    return row >= 0 && row < maze::Rows && column >= 0 && column < maze::Columns;
}

// Cells reached from `start` by single steps across the sides that `open`
// leaves open.
template <typename OpenSide>
std::set<Cell> Reach(Cell start, OpenSide open)
{
    // The start is marked as seen but not tested, so it must be on the grid.
    std::set<Cell> seen{start};
    std::queue<Cell> next;
    next.push(start);
    while (!next.empty()) {
        const auto [row, column] = next.front();
        next.pop();
        for (const MazeStep& step : MazeSteps) {
            const Cell to{row + step.dRow, column + step.dColumn};
            // The order matters: a cell enters the set only if the side is open and the target is
            // on the grid. A successful insert means the cell is new, so each cell is queued once
            // and the loop ends even where passages form rings.
            if (open(row, column, step.side) && OnGrid(to.first, to.second) && seen.insert(to).second)
                next.push(to);
        }
    }
    return seen;
}

// The player's corridors: single steps from the start cell.
std::set<Cell> Corridors() { return Reach({0, 0}, Open); }

// Cells reached when one tick may accept several keys, each judged by the cell
// the tick began in: on each axis one step, or none.
std::set<Cell> ReachWithSeveralKeys(bool* leftTheGrid)
{
    std::set<Cell> seen{{0, 0}};
    std::queue<Cell> next;
    next.push({0, 0});
    while (!next.empty()) {
        const auto [row, column] = next.front();
        next.pop();
        // Zero stands for no step on that axis, so a cell with no open sides still yields itself,
        // which is already seen.
        std::set<int> rows{0}, columns{0};
        if (Open(row, column, direction::Down))
            rows.insert(1);
        if (Open(row, column, direction::Up))
            rows.insert(-1);
        if (Open(row, column, direction::Right))
            columns.insert(1);
        if (Open(row, column, direction::Left))
            columns.insert(-1);
        // Pairs every row step with every column step. With only down and right open, rows is {0,
        // 1} and columns is {0, 1}, giving the cell itself, the two straight steps and the
        // diagonal (1, 1). The diagonal cell's own walls are never consulted, which is how this
        // search gets beyond the corridors.
        for (int dRow : rows)
            for (int dColumn : columns) {
                const Cell to{row + dRow, column + dColumn};
                // A target off the grid is reported but not queued, since Open would then index
                // outside the table. The flag is only ever set, so the caller must clear it first.
                if (!OnGrid(to.first, to.second)) {
                    *leftTheGrid = true;
                    continue;
                }
                if (seen.insert(to).second)
                    next.push(to);
            }
    }
    return seen;
}


} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name, which then runs once per row.
class MazeTest : public QObject
{
    Q_OBJECT

private slots:
    void classifyCell_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("kind");
        // Positions start at 50 and advance by 620 per cell, so the chaser start at 3150, 4390 is
        // row 5, column 7.
        QTest::newRow("start cell") << 50 << 50 << 6;
        QTest::newRow("chaser start") << 3150 << 4390 << 3;
        QTest::newRow("dead end") << 4390 << 5010 << 12;
        QTest::newRow("bottom right corner") << 6250 << 10590 << 11;
        QTest::newRow("top right corner") << 50 << 10590 << 7;
        QTest::newRow("left side opening") << 5010 << 50 << 4;
        QTest::newRow("bottom left corner") << 6250 << 50 << 9;
        QTest::newRow("inside the bracket") << 670 << 670 << 1;
        QTest::newRow("inside the square") << 670 << 6250 << 0;
    }

    void classifyCell()
    {
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(int, kind);
        QCOMPARE(KindAt(top, left), kind);
    }

    void theMargin()
    {
        // Row 11 is kind 1 along its whole width, including the two columns checked below.
        for (int column = 0; column < maze::Columns; ++column)
            QCOMPARE(KindAt(6870, maze::ColumnLeft(column)), 1);
        // Stops at row 10 because row 11 holds kind 1 in columns 18 and 19 too.
        for (int row = 0; row <= 10; ++row) {
            QCOMPARE(KindAt(maze::RowTop(row), 11210), 0);
            QCOMPARE(KindAt(maze::RowTop(row), 11830), 0);
        }
    }

    // Each row starts from a cell whose kind no cell next to the position
    // has, so that a lookup that truncates or rounds the position to a row or
    // column changes the kind.
    void offTheGridLeavesTheKind_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("startTop");
        QTest::addColumn<int>("startLeft");
        QTest::newRow("one past a top") << 51 << 50 << 3150 << 4390;
        QTest::newRow("one short of a top") << 669 << 50 << 3150 << 4390;
        QTest::newRow("one past a left") << 50 << 51 << 3150 << 4390;
        QTest::newRow("one short of a left") << 50 << 669 << 3150 << 4390;
        QTest::newRow("between four cells") << 360 << 360 << 3150 << 4390;
        QTest::newRow("one past a top by the dead end") << 4391 << 5010 << 50 << 50;
        QTest::newRow("one short of the first top") << 49 << 50 << 3150 << 4390;
        QTest::newRow("one short of the first left") << 50 << 49 << 3150 << 4390;
        QTest::newRow("a column's left as a top") << 7490 << 50 << 3150 << 4390;
        QTest::newRow("past the last column") << 50 << 12450 << 3150 << 4390;
        QTest::newRow("above the grid") << -570 << 50 << 3150 << 4390;
        QTest::newRow("left of the grid") << 50 << -570 << 3150 << 4390;
        QTest::newRow("below the grid") << 7490 << 7490 << 6250 << 10590;
    }

    void offTheGridLeavesTheKind()
    {
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(int, startTop);
        QFETCH(int, startLeft);
        const int startKind = KindAt(startTop, startLeft);
        // The rows and columns on either side of the position.
        const auto near = [](int twips) {
            // Floor is needed because integer division rounds toward zero: 49 lies just before the
            // first cell and must give -1 and 0, not 0 and 1. An exact position such as 50 gives 0
            // and 1, so its own cell is checked as well.
            const int below = int(std::floor(double(twips - maze::Origin) / maze::CellSize));
            return std::set<int>{below, below + 1};
        };
        for (int row : near(top))
            for (int column : near(left))
                if (OnGrid(row, column))
                    QVERIFY2(maze::Kinds[row][column] != startKind, "a neighbour has the start's kind");

        // One object is classified twice, so the second call meets a kind already set by a valid
        // position and must keep it.
        Module1 module1;
        module1.PosTop = int16_t(startTop);
        module1.PosLeft = int16_t(startLeft);
        module1.ClassifyCell();
        module1.PosTop = int16_t(top);
        module1.PosLeft = int16_t(left);
        module1.ClassifyCell();
        QCOMPARE(module1.CellKind, int16_t(startKind));
    }

    void everyGridPositionIsFound()
    {
        for (int row = 0; row < maze::Rows; ++row)
            for (int column = 0; column < maze::Columns; ++column)
                QCOMPARE(KindAt(maze::RowTop(row), maze::ColumnLeft(column)),
                         int(maze::Kinds[row][column]));
        // Literal values pin the spacing independently of the table: 50 + 11 * 620 = 6870 and 50 +
        // 19 * 620 = 11830.
        QCOMPARE(maze::RowTop(11), 6870);
        QCOMPARE(maze::ColumnLeft(19), 11830);
    }

    void kindCounts()
    {
        // How often each kind occurs in the table.
        const std::array<int, 13> expected = {59, 76, 9, 10, 9, 9, 3, 3, 30, 3, 25, 3, 1};
        // The kind is used directly as an index, so the table may hold only 0 to 12. The expected
        // counts add up to 240, the 12 rows times 20 columns.
        std::array<int, 13> counted{};
        for (const auto& row : maze::Kinds)
            for (int kind : row)
                ++counted[kind];
        for (int kind = 0; kind < 13; ++kind)
            QCOMPARE(counted[kind], expected[kind]);
    }

    void theCorridors()
    {
        // Compares the flood fill with IsCorridorCell cell by cell, so a missing and a surplus
        // cell can't cancel out as they could in the size alone.
        const std::set<Cell> corridors = Corridors();
        QCOMPARE(corridors.size(), std::size_t(132));
        for (int row = 0; row < maze::Rows; ++row)
            for (int column = 0; column < maze::Columns; ++column)
                QCOMPARE(corridors.count({row, column}) == 1,
                         IsCorridorCell(row, column));
    }

    void passagesAreTwoWayAndClosedAtTheBorder()
    {
        for (const auto& [row, column] : Corridors())
            for (const MazeStep& step : MazeSteps) {
                if (!Open(row, column, step.side))
                    continue;
                const int toRow = row + step.dRow, toColumn = column + step.dColumn;
                // Must come before the next check: a failed QVERIFY2 returns from the test, so
                // Open is never called with a cell outside the table.
                QVERIFY2(OnGrid(toRow, toColumn), "an open side on the border");
                QVERIFY2(Open(toRow, toColumn, step.facing), "a one-way passage");
            }
    }

    void kindsOutsideTheCorridors()
    {
        const std::set<Cell> corridors = Corridors();
        // Kind 1 is the only kind found both inside and outside the corridors, so it is counted.
        // The 105 cells of kind 2 and above plus these 27 make up the 132 corridor cells.
        int kindOneInside = 0;
        for (int row = 0; row < maze::Rows; ++row)
            for (int column = 0; column < maze::Columns; ++column) {
                const int kind = maze::Kinds[row][column];
                const bool corridor = corridors.count({row, column}) == 1;
                if (kind >= 2)
                    QVERIFY(corridor);
                if (kind == 0)
                    QVERIFY(!corridor);
                if (kind == 1 && corridor)
                    ++kindOneInside;
            }
        QCOMPARE(kindOneInside, 27);
    }

    void severalKeysReachFortySevenMoreCells()
    {
        // By top: the lefts of the kind-0 cells, then of the kind-1 cells.
        const std::map<int, std::pair<std::set<int>, std::set<int>>> expected = {
            {670, {{4390, 5010, 6250, 6870, 8110}, {670, 1290, 1910, 2530, 3150}}},
            {1290, {{4390, 6250, 6870}, {670, 1290, 1910, 2530, 3150}}},
            {1910, {{}, {670, 1290}}},
            {2530, {{2530, 3770, 5010, 8110}, {670, 1290}}},
            {3150, {{}, {670, 1290}}},
            {3770, {{4390, 5630}, {670, 1290, 1910, 2530, 3150}}},
            {4390, {{}, {670, 1290, 1910, 2530, 3150}}},
            {5630, {{3150, 4390, 5630, 6870}, {670, 1290, 1910}}},
        };
        // Has to start false, because the search only ever sets it to true.
        bool leftTheGrid = false;
        const std::set<Cell> reached = ReachWithSeveralKeys(&leftTheGrid);
        QVERIFY(!leftTheGrid);
        const std::set<Cell> corridors = Corridors();
        std::set<Cell> further;
        for (const Cell& cell : reached)
            if (!corridors.count(cell))
                further.insert(cell);
        QCOMPARE(further.size(), std::size_t(47));
        std::set<Cell> listed;
        for (const auto& [top, lefts] : expected) {
            for (int left : lefts.first) {
                // Dereferencing the lookups requires each listed number to be an exact cell
                // position. For example, top 670 and left 4390 become row 1, column 7.
                listed.insert({*maze::RowAt(top), *maze::ColumnAt(left)});
                QCOMPARE(KindAt(top, left), 0);
            }
            for (int left : lefts.second) {
                listed.insert({*maze::RowAt(top), *maze::ColumnAt(left)});
                QCOMPARE(KindAt(top, left), 1);
            }
        }
        // Set equality catches both unlisted cells that were reached and listed cells that were
        // not.
        QVERIFY(further == listed);
        // Row 11 and columns 18 and 19 form the margin, which even diagonal steps must not enter.
        for (const auto& [row, column] : reached)
            QVERIFY(row <= 10 && column <= 17);
    }

    void theChaserReachesTheSameCells()
    {
        // The chaser's open sides are the player's, but for kind 0, which walls
        // off only the right and the left.
        const auto open = [](int row, int column, direction::Code side) {
            const int kind = maze::Kinds[row][column];
            if (kind == 0)
                return side == direction::Up || side == direction::Down;
            return !maze::IsWalled(kind, side);
        };
        // Starts from the chaser's cell, row 5, column 7, rather than the player's corner. Equal
        // sets show that no corridor opens onto a kind-0 cell, where the looser rule would let the
        // chaser continue up or down.
        const std::set<Cell> seen = Reach({5, 7}, open);
        QVERIFY(seen == Corridors());
    }
};

// Supplies a main function that needs no display. The moc output is included after the class
// because Q_OBJECT is used in a source file, and the generated code needs the full class
// definition.
QTEST_GUILESS_MAIN(MazeTest)
#include "tst_maze.moc"
