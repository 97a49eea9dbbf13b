/*
 * Checks how the chaser weighs and takes its steps, first rule by rule and then over long runs.
 * The exact tests script the draws, set positions and the fields kept between ticks, run
 * DrawWeights or ChaserTick, and compare weights, direction and position. The long runs draw from
 * a generator seeded by RunSeed and name the seed when they fail. The last tests exercise that
 * generator alone, because the chaser reseeds before each draw. A random source has to be in place
 * before the tick that draws from it. Positions are given as top, then left, with cells 620 apart
 * starting at 50.
 */
#include "support/GameFixture.h"
#include "support/MazeFacts.h"
#include "support/SeededClock.h"
#include "support/ScriptedRandom.h"

#include "forms/Random.h"
#include "forms/RuntimeError.h"
#include "game/Direction.h"
#include "game/Maze.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <random>
#include <set>
#include <vector>

namespace {

// Draws that the game turns into the given whole numbers, in the order
// right, left, up, down.
QList<float> Digits(int right, int left, int up, int down)
{
    return {ScriptedRandom::drawFor(right), ScriptedRandom::drawFor(left),
            ScriptedRandom::drawFor(up), ScriptedRandom::drawFor(down)};
}

// Row and column count from 0. The defaulted equality also supplies the != that the loops in
// hunting() rely on.
struct Cell
{
    int row, column;
    bool operator==(const Cell&) const = default;
};

// The integer division drops any part of a cell: top 3150 gives (3150 - 50) / 620 = 5, and left
// 4390 gives 7. The range is not checked, and a position a little above or left of the grid also
// comes out as 0, which is why longRun asks OnGrid as well.
Cell CellOf(float top, float left)
{
    return {int(top - maze::Origin) / maze::CellSize, int(left - maze::Origin) / maze::CellSize};
}

// Whether the sprite stands exactly on one of the grid's 240 cells.
bool OnGrid(const forms::PictureBox& sprite)
{
    // The floor test is needed because int() drops a fraction: without it a top of 50.5 would be
    // looked up as 50 and pass.
    const float top = sprite.top(), left = sprite.left();
    return top == std::floor(top) && left == std::floor(left) && maze::RowAt(int(top))
        && maze::ColumnAt(int(left));
}

// One step of a walker that crosses a uniformly chosen open side of its cell,
// as the player can.
Cell Wander(Cell from, std::mt19937_64& random)
{
    // Only the first count entries are filled, and only those are read.
    std::array<Cell, 4> open;
    int count = 0;
    // The walls alone keep the walker on the grid, since no bounds are tested here. The cell
    // returned becomes an index into maze::Kinds on the next call, so the caller has to start from
    // a cell on the grid.
    for (const MazeStep& n : MazeSteps)
        if (!maze::IsWalled(maze::Kinds[from.row][from.column], n.side))
            open[count++] = {from.row + n.dRow, from.column + n.dColumn};
    // With no open side there is nothing to choose from, and a distribution from 0 to -1 would be
    // undefined.
    if (count == 0)
        return from;
    return open[std::uniform_int_distribution<int>(0, count - 1)(random)];
}

// Takes the list by value because nth_element reorders it. The list must not be empty. With 201
// values, index 100 has a hundred on either side; an even count would give the upper of the two
// middle values.
int Median(std::vector<int> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name without that ending, which then runs once per row. Column names and types are
// matched with QFETCH and QTEST only at run time, so a change to one has to be made in the other.
class ChaserTest : public QObject
{
    Q_OBJECT

private slots:
    // A weight is the digit drawn, plus 2 if it points along the last move, plus 8 if it points
    // along the hunt direction, and it becomes 0 if the cell's kind walls off that side. The
    // bonuses add up and the zeroing comes last, so no bonus can open a wall.
    void drawWeights_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("lastMove");
        QTest::addColumn<int>("huntDir");
        QTest::addColumn<QList<float>>("draws"); // right, left, up, down
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("down");

        using namespace direction;
        // Left is 3 + 8 = 11 through the hunt bonus, right and up keep their draws of 2 and 5, and
        // kind 3 turns the 9 drawn for down into 0.
        QTest::newRow("start cell hunting left") << 3 << int(None) << int(Left) << Digits(2, 3, 5, 9)
                                                 << 2 << 11 << 5 << 0;
        QTest::newRow("momentum and hunt right in an open cell")
            << 1 << int(Right) << int(Right) << Digits(0, 9, 9, 9) << 10 << 9 << 9 << 9;
        // 9 + 2 + 8 = 19 is the largest weight that can come about.
        QTest::newRow("momentum and hunt right on a draw of 9")
            << 1 << int(Right) << int(Right) << Digits(9, 0, 0, 0) << 19 << 0 << 0 << 0;
        QTest::newRow("momentum and hunt right, right walled off")
            << 5 << int(Right) << int(Right) << Digits(9, 1, 2, 3) << 0 << 1 << 2 << 3;
        QTest::newRow("kind 8 zeroes up and down despite bonuses")
            << 8 << int(Up) << int(Down) << Digits(4, 5, 6, 7) << 4 << 5 << 0 << 0;
        // Last move and hunt may pull in opposite directions: up is 5 + 8 = 13 and down is 6 + 2 =
        // 8.
        QTest::newRow("kind 0 zeroes only right and left")
            << 0 << int(Down) << int(Up) << Digits(3, 4, 5, 6) << 0 << 0 << 13 << 8;
        QTest::newRow("dead end with a down draw of 0")
            << 12 << int(Up) << int(Left) << Digits(9, 9, 9, 0) << 0 << 0 << 0 << 0;
        QTest::newRow("no move and no hunt yet: no bonus")
            << 1 << int(None) << int(None) << Digits(1, 2, 3, 4) << 1 << 2 << 3 << 4;
        QTest::newRow("momentum left, hunt down")
            << 1 << int(Left) << int(Down) << Digits(0, 0, 0, 0) << 0 << 2 << 0 << 8;
        QTest::newRow("momentum down, hunt up")
            << 1 << int(Down) << int(Up) << Digits(0, 0, 0, 0) << 0 << 0 << 8 << 2;
        QTest::newRow("momentum up, hunt left")
            << 1 << int(Up) << int(Left) << Digits(0, 0, 0, 0) << 0 << 8 << 2 << 0;
        QTest::newRow("momentum right, hunt left")
            << 1 << int(Right) << int(Left) << Digits(0, 0, 0, 0) << 2 << 8 << 0 << 0;
        // Draws are cut to a digit, not rounded: 0.97 times 10 is 9.7 and counts as 9, where
        // rounding would give 10.
        QTest::newRow("a draw of 0.97 gives 9")
            << 1 << int(None) << int(None) << QList<float>{0.97f, 0.1f, 0.0f, 0.5f} << 9 << 1 << 0
            << 5;
        QTest::newRow("the largest draw below 1 gives 9")
            << 1 << int(None) << int(None)
            << QList<float>{0.99999994f, 0.99999994f, 0.99999994f, 0.99999994f} << 9 << 9 << 9
            << 9;

        // Which weights each kind zeroes, with draws 1, 2, 3, 4 and no bonus.
        const struct
        {
            const char* name;
            int kind, right, left, up, down;
        } kinds[] = {
            {"kind 0: right and left zeroed", 0, 0, 0, 3, 4},
            {"kind 1: nothing zeroed", 1, 1, 2, 3, 4},
            {"kind 2: up zeroed", 2, 1, 2, 0, 4},
            {"kind 3: down zeroed", 3, 1, 2, 3, 0},
            {"kind 4: left zeroed", 4, 1, 0, 3, 4},
            {"kind 5: right zeroed", 5, 0, 2, 3, 4},
            {"kind 6: up and left zeroed", 6, 1, 0, 0, 4},
            {"kind 7: up and right zeroed", 7, 0, 2, 0, 4},
            {"kind 8: up and down zeroed", 8, 1, 2, 0, 0},
            {"kind 9: down and left zeroed", 9, 1, 0, 3, 0},
            {"kind 10: left and right zeroed", 10, 0, 0, 3, 4},
            {"kind 11: down and right zeroed", 11, 0, 2, 3, 0},
            {"kind 12: all but down zeroed", 12, 0, 0, 0, 4},
        };
        // Without a last move or a hunt direction the weights that survive equal the draws, so
        // each 0 marks a walled side. Kinds 0 and 10 zero the same two.
        for (const auto& k : kinds)
            QTest::newRow(k.name) << k.kind << int(None) << int(None) << Digits(1, 2, 3, 4)
                                  << k.right << k.left << k.up << k.down;
    }

    void drawWeights()
    {
        QFETCH(int, kind);
        QFETCH(int, lastMove);
        QFETCH(int, huntDir);
        QFETCH(QList<float>, draws);

        Module1 module1;
        module1.CellKind = int16_t(kind);
        module1.LastMove = uint8_t(lastMove);
        module1.HuntDir = uint8_t(huntDir);
        // Nothing of the previous call may show through.
        module1.WeightRight = module1.WeightLeft = module1.WeightUp = module1.WeightDown = 19;
        // DrawWeights is not handed this object; it works by being in scope, so it has to be
        // constructed before the call.
        ScriptedRandom random{draws};

        module1.DrawWeights();

        QTEST(int(module1.WeightRight), "right");
        QTEST(int(module1.WeightLeft), "left");
        QTEST(int(module1.WeightUp), "up");
        QTEST(int(module1.WeightDown), "down");
        // There is one reseed ahead of each draw, and four draws even when the kind zeroes some of
        // them. Skipping the draw for a walled side would shift the later draws to the wrong
        // directions.
        QCOMPARE(random.calls(), QStringLiteral("reseed, draw, reseed, draw, reseed, draw, reseed, draw"));
        // CellKind, LastMove and HuntDir are inputs that the call may read but not change.
        QCOMPARE(module1.CellKind, int16_t(kind));
        QCOMPARE(module1.LastMove, uint8_t(lastMove));
        QCOMPARE(module1.HuntDir, uint8_t(huntDir));
    }

    // Driven through the tick in an open cell of the room, with the player on
    // the chaser's cell and no move yet: no bonus, so the weights are the draws.
    void stepRule_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("step");

        using namespace direction;
        // The largest weight wins, and a tie goes to whichever comes first of right, left, up,
        // down. Down therefore has to beat all three others outright, and four zeros still mean a
        // step to the right.
        QTest::newRow("right 9 ties left 9: right") << 9 << 9 << 4 << 0 << int(Right);
        QTest::newRow("left ties up and down: left") << 3 << 9 << 9 << 9 << int(Left);
        QTest::newRow("up ties down: up") << 0 << 5 << 7 << 7 << int(Up);
        QTest::newRow("down over a three-way tie") << 6 << 6 << 6 << 7 << int(Down);
        QTest::newRow("all zero: right") << 0 << 0 << 0 << 0 << int(Right);
        QTest::newRow("all equal: right") << 7 << 7 << 7 << 7 << int(Right);
        QTest::newRow("right alone largest") << 8 << 1 << 2 << 3 << int(Right);
        QTest::newRow("left alone largest") << 1 << 8 << 2 << 3 << int(Left);
        QTest::newRow("up alone largest") << 1 << 2 << 8 << 3 << int(Up);
        QTest::newRow("down alone largest") << 1 << 2 << 3 << 8 << int(Down);
        QTest::newRow("right ties up: right") << 5 << 0 << 5 << 0 << int(Right);
        QTest::newRow("right ties down: right") << 5 << 0 << 0 << 5 << int(Right);
        QTest::newRow("left ties up: left") << 0 << 5 << 5 << 0 << int(Left);
        QTest::newRow("left ties down: left") << 0 << 5 << 0 << 5 << int(Left);
    }

    void stepRule()
    {
        QFETCH(int, right);
        QFETCH(int, left);
        QFETCH(int, up);
        QFETCH(int, down);
        QFETCH(int, step);

        GameFixture game;
        // Both stand on row 6, column 14. With no difference on either axis the two distances stay
        // equal, and equal distances set no hunt direction.
        game.placeChaser(3770, 8730);
        game.placePlayer(3770, 8730);
        ScriptedRandom random{Digits(right, left, up, down)};

        game.form1.ChaserTick();

        // The set-up gives exactly the weights of the row.
        QCOMPARE(game.module1.CellKind, int16_t(1));
        QCOMPARE(game.module1.HuntDir, direction::None);
        const QList<int> weights{game.module1.WeightRight, game.module1.WeightLeft,
                                 game.module1.WeightUp, game.module1.WeightDown};
        QCOMPARE(weights, (QList<int>{right, left, up, down}));

        // Indexed by the direction code: 1 is down, 2 up, 3 right, 4 left. Entry 0 is a filler,
        // since no row expects a step without a direction. A step changes one coordinate by 620,
        // as in top 3770 to 4390 for down.
        const struct
        {
            int top, left;
        } expected[] = {{}, {4390, 8730}, {3150, 8730}, {3770, 9350}, {3770, 8110}};
        QCOMPARE(game.form1.Picture5.top(), float(expected[step].top));
        QCOMPARE(game.form1.Picture5.left(), float(expected[step].left));
        QCOMPARE(int(game.module1.LastMove), step);
        // PosTop and PosLeft hold the player's position, so they stay at 3770 and 8730 although
        // the chaser has moved on.
        QCOMPARE(game.module1.PosTop, int16_t(3770));
        QCOMPARE(game.module1.PosLeft, int16_t(8730));
    }

    // The rows share one starting position and differ only in the draws. Left carries the hunt
    // bonus: 3 + 8 = 11 wins, 1 + 8 = 9 loses the tie to right, and 0 + 8 = 8 loses to an up of 9.
    void firstTick_data()
    {
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("leftAfter");
        QTest::addColumn<int>("lastMove");

        QTest::newRow("hunted left wins") << Digits(2, 3, 5, 9) << 2 << 11 << 5 << 3150 << 3770
                                          << int(direction::Left);
        QTest::newRow("right 9 ties the hunted left 9")
            << Digits(9, 1, 4, 0) << 9 << 9 << 4 << 3150 << 5010 << int(direction::Right);
        QTest::newRow("up beats right and left")
            << Digits(1, 0, 9, 9) << 1 << 8 << 9 << 2530 << 4390 << int(direction::Up);
    }

    void firstTick()
    {
        QFETCH(QList<float>, draws);

        GameFixture game;
        ScriptedRandom random{draws};

        game.form1.ChaserTick();

        Form1& form1 = game.form1;
        Module1& module1 = game.module1;
        QCOMPARE(form1.SavedTop, int16_t(50));
        QCOMPARE(form1.SavedLeft, int16_t(50));
        QCOMPARE(module1.CellKind, int16_t(3));
        // The chaser starts at top 3150, left 4390 and the player at 50, 50, so the distances are
        // 3150 - 50 = 3100 and 4390 - 50 = 4340. A side of 1 means the player is above or to the
        // left, 0 means below or to the right. The horizontal distance is larger, so the hunt goes
        // left.
        QCOMPARE(form1.DistV, int16_t(3100));
        QCOMPARE(form1.SideV, int16_t(1));
        QCOMPARE(form1.DistH, int16_t(4340));
        QCOMPARE(form1.SideH, int16_t(1));
        QCOMPARE(module1.HuntDir, direction::Left);
        QTEST(int(module1.WeightRight), "right");
        QTEST(int(module1.WeightLeft), "left");
        QTEST(int(module1.WeightUp), "up");
        QCOMPARE(module1.WeightDown, int16_t(0));
        QTEST(int(form1.Picture5.top()), "top");
        QTEST(int(form1.Picture5.left()), "leftAfter");
        QTEST(int(module1.LastMove), "lastMove");
        QCOMPARE(module1.PosTop, int16_t(50));
        QCOMPARE(module1.PosLeft, int16_t(50));
        // One tick uses up exactly the four scripted draws.
        QCOMPARE(random.remaining(), qsizetype(0));
    }

    // The axis with the larger distance sets the hunt direction, and that axis's side tells which
    // way; equal distances leave HuntDir as it was. When chaser and player share a row or column,
    // the distance and side of that axis keep their values from before, so a kept distance can
    // decide the hunt.
    void huntDirection_data()
    {
        QTest::addColumn<int>("chaserTop");
        QTest::addColumn<int>("chaserLeft");
        QTest::addColumn<int>("playerTop");
        QTest::addColumn<int>("playerLeft");
        QTest::addColumn<QList<int>>("before"); // DistV, SideV, DistH, SideH, HuntDir
        QTest::addColumn<QList<int>>("after");

        using namespace direction;
        QTest::newRow("player far above: up")
            << 3150 << 4390 << 50 << 3770 << QList<int>{0, 0, 0, 0, 0}
            << QList<int>{3100, 1, 620, 1, Up};
        QTest::newRow("player far below: down")
            << 3150 << 4390 << 6250 << 5010 << QList<int>{0, 0, 0, 0, 0}
            << QList<int>{3100, 0, 620, 0, Down};
        QTest::newRow("player far right: right")
            << 3150 << 4390 << 3770 << 9350 << QList<int>{0, 0, 0, 0, 0}
            << QList<int>{620, 0, 4960, 0, Right};
        QTest::newRow("player far left: left")
            << 3150 << 4390 << 2530 << 50 << QList<int>{0, 0, 0, 0, 0}
            << QList<int>{620, 1, 4340, 1, Left};
        QTest::newRow("equal distances keep no hunt direction")
            << 3150 << 3150 << 50 << 50 << QList<int>{0, 0, 0, 0, None}
            << QList<int>{3100, 1, 3100, 1, None};
        QTest::newRow("equal distances keep the previous hunt direction")
            << 3150 << 3150 << 50 << 50 << QList<int>{0, 0, 0, 0, Right}
            << QList<int>{3100, 1, 3100, 1, Right};
        // The kept 3100 is compared with a fresh 4390 - 3150 = 1240. The vertical axis wins and
        // its kept side of 1 means up, although the player is in the same row.
        QTest::newRow("one row: the kept vertical distance sends it up")
            << 3150 << 4390 << 3150 << 3150 << QList<int>{3100, 1, 0, 0, None}
            << QList<int>{3100, 1, 1240, 1, Up};
        QTest::newRow("one column: the kept horizontal distance sends it right")
            << 3150 << 4390 << 1910 << 4390 << QList<int>{0, 0, 3100, 0, None}
            << QList<int>{1240, 1, 3100, 0, Right};
        QTest::newRow("start values take part: right")
            << 3150 << 4390 << 3150 << 5010 << QList<int>{0, 0, 0, 0, None}
            << QList<int>{0, 0, 620, 0, Right};
        // Neither axis is refreshed here: 1240 beats 620, and the kept side of 0 means down.
        QTest::newRow("on the player's cell the kept fields decide")
            << 3150 << 4390 << 3150 << 4390 << QList<int>{1240, 0, 620, 1, Left}
            << QList<int>{1240, 0, 620, 1, Down};
    }

    void huntDirection()
    {
        QFETCH(int, chaserTop);
        QFETCH(int, chaserLeft);
        QFETCH(int, playerTop);
        QFETCH(int, playerLeft);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);

        GameFixture game;
        game.placeChaser(chaserTop, chaserLeft);
        game.placePlayer(playerTop, playerLeft);
        Form1& form1 = game.form1;
        // These fields survive from tick to tick, so setting them stands for whatever earlier
        // ticks would have left behind.
        form1.DistV = int16_t(before[0]);
        form1.SideV = int16_t(before[1]);
        form1.DistH = int16_t(before[2]);
        form1.SideH = int16_t(before[3]);
        game.module1.HuntDir = uint8_t(before[4]);
        ScriptedRandom random{Digits(5, 5, 5, 5)};

        form1.ChaserTick();

        const QList<int> found{form1.DistV, form1.SideV, form1.DistH, form1.SideH,
                               game.module1.HuntDir};
        QCOMPARE(found, after);
        QCOMPARE(game.module1.PosTop, int16_t(playerTop));
        QCOMPARE(game.module1.PosLeft, int16_t(playerLeft));
    }

    // Entered by a step up, the dead end draws 0 for the way down: all four
    // weights are 0 and the chaser steps right into the wall, where it can
    // leave only up or down.
    void strayIntoTheWall()
    {
        GameFixture game;
        game.placeChaser(4390, 5010);
        game.module1.LastMove = direction::Up;
        // The player at 50, 50 pulls left, since 5010 - 50 = 4960 beats 4390 - 50 = 4340. The
        // bonus of 2 for up and of 8 for left both fall on walled sides and are lost, as are the
        // three nines.
        ScriptedRandom random{Digits(9, 9, 9, 0)};

        game.form1.ChaserTick();

        QCOMPARE(game.module1.CellKind, int16_t(12));
        QCOMPARE(game.module1.HuntDir, direction::Left);
        QCOMPARE(game.module1.WeightRight + game.module1.WeightLeft + game.module1.WeightUp
                     + game.module1.WeightDown,
                 0);
        QCOMPARE(game.form1.Picture5.top(), 4390.0f);
        QCOMPARE(game.form1.Picture5.left(), 5630.0f);
        QCOMPARE(game.module1.LastMove, direction::Right);

        // The chaser now stands in a cell of kind 0, which zeroes right and left. That removes 9 +
        // 2 for right and 9 + 8 for left, and down's 7 beats up's 3.
        random.script(Digits(9, 9, 3, 7));
        game.form1.ChaserTick();

        QCOMPARE(game.module1.CellKind, int16_t(0));
        QCOMPARE(game.form1.Picture5.top(), 5010.0f);
        QCOMPARE(game.form1.Picture5.left(), 5630.0f);
        QCOMPARE(game.module1.LastMove, direction::Down);
        QCOMPARE(game.module1.PosTop, int16_t(50));
        QCOMPARE(game.module1.PosLeft, int16_t(50));
    }

    // The player stays at top 50, left 50 throughout.
    void gridEdge_data()
    {
        // The grid has rows 0 to 11 and columns 0 to 19. A step that would leave it is dropped
        // whole: the position stays and LastMove keeps its old value, so a move that was not made
        // gives no momentum to the next tick.
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("lastMove");
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<int>("topAfter");
        QTest::addColumn<int>("leftAfter");
        QTest::addColumn<int>("lastMoveAfter");

        using namespace direction;
        // The player is in the same row, so left would get 0 + 2 + 8. The cell's kind zeroes it,
        // and four zeros choose right, for which column 19 has no room.
        QTest::newRow("all zero in column 19 stays")
            << 50 << 11830 << int(Left) << Digits(0, 0, 0, 0) << 50 << 11830 << int(Left);
        QTest::newRow("all zero in column 18 reaches column 19")
            << 50 << 11210 << int(Left) << Digits(0, 0, 0, 0) << 50 << 11830 << int(Right);
        // Down's 9 beats the 0 + 8 of up, where the hunt points because 6870 - 50 = 6820 is larger
        // than 3150 - 50 = 3100.
        QTest::newRow("down from row 11 stays")
            << 6870 << 3150 << int(Right) << Digits(0, 0, 0, 9) << 6870 << 3150 << int(Right);
        QTest::newRow("down from row 10 reaches row 11")
            << 6250 << 11830 << int(None) << Digits(0, 0, 0, 9) << 6870 << 11830 << int(Down);
        QTest::newRow("up from row 0 stays")
            << 50 << 11210 << int(Down) << Digits(0, 0, 9, 0) << 50 << 11210 << int(Down);
        QTest::newRow("left from column 0 stays")
            << 6870 << 50 << int(None) << Digits(0, 9, 0, 0) << 6870 << 50 << int(None);
    }

    void gridEdge()
    {
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(int, lastMove);
        QFETCH(QList<float>, draws);

        GameFixture game;
        game.placeChaser(top, left);
        game.module1.LastMove = uint8_t(lastMove);
        ScriptedRandom random{draws};

        game.form1.ChaserTick();

        QTEST(int(game.form1.Picture5.top()), "topAfter");
        QTEST(int(game.form1.Picture5.left()), "leftAfter");
        QTEST(int(game.module1.LastMove), "lastMoveAfter");
        QCOMPARE(game.module1.PosTop, int16_t(50));
        QCOMPARE(game.module1.PosLeft, int16_t(50));
    }

    // A long game on the real generator against a player who wanders the
    // corridors: never an error, never off the grid, one cell per tick.
    void longRun()
    {
        const quint64 seed = RunSeed();
        const QByteArray replay = "GOBLUX_SEED=" + QByteArray::number(seed);
        forms::ClockRandomSource source{SeededClock(seed)};
        // While this scope lives, the game draws from source. Declared after source, it is
        // destroyed first, so the game is never left with a source that is gone.
        forms::ScopedRandomSource scope(source);
        std::mt19937_64 walk(seed);
        // The player moves on about four of five chaser ticks, in no fixed pattern.
        std::bernoulli_distribution playerTicks(200.0 / 250.0); // per chaser tick

        GameFixture game;
        Cell player{0, 0};
        int held = 0;
        const auto started = std::chrono::steady_clock::now();
        for (int tick = 0; tick < 1'000'000; ++tick) {
            if (playerTicks(walk)) {
                player = Wander(player, walk);
                game.placePlayer(maze::RowTop(player.row), maze::ColumnLeft(player.column));
            }
            // Position and LastMove are read before the tick, because a step is judged by the
            // difference and a held chaser has to show the old direction.
            const float top = game.form1.Picture5.top(), left = game.form1.Picture5.left();
            const uint8_t lastMove = game.module1.LastMove;
            try {
                game.form1.ChaserTick();
            } catch (const forms::RuntimeError& error) {
                // QFAIL returns from the test function, so the run stops at the first error. The
                // joined text is a temporary that lives to the end of the statement, which keeps
                // constData() valid for the call.
                QFAIL((replay + ": run-time error at tick " + QByteArray::number(tick) + ": "
                       + error.what())
                          .constData());
            }
            const float dTop = game.form1.Picture5.top() - top;
            const float dLeft = game.form1.Picture5.left() - left;
            const uint8_t code = game.module1.LastMove;
            const Cell from = CellOf(top, left);
            // Float holds whole numbers of this size exactly, so comparing the differences with
            // 620 by == is exact. The recorded direction has to agree with the way the chaser
            // went.
            const bool moved = (dTop == 620 && dLeft == 0 && code == direction::Down)
                || (dTop == -620 && dLeft == 0 && code == direction::Up)
                || (dTop == 0 && dLeft == 620 && code == direction::Right)
                || (dTop == 0 && dLeft == -620 && code == direction::Left);
            // Standing still is accepted only in an outer row or column and with LastMove
            // unchanged; anywhere else it counts as a wrong step.
            const bool heldAtEdge = dTop == 0 && dLeft == 0 && code == lastMove
                && (from.row == 0 || from.row == maze::Rows - 1 || from.column == 0
                    || from.column == maze::Columns - 1);
            held += heldAtEdge;
            if (!(moved || heldAtEdge) || !OnGrid(game.form1.Picture5)
                || game.module1.PosTop != maze::RowTop(player.row)
                || game.module1.PosLeft != maze::ColumnLeft(player.column))
                QFAIL((replay + ": wrong step at tick " + QByteArray::number(tick) + " from top "
                       + QByteArray::number(top) + ", left " + QByteArray::number(left))
                          .constData());
        }
        const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
        qInfo("1000000 chaser ticks in %.2f s, %d held at the grid's edge", took.count(), held);
        // The run must reach the edge, or the hold was never put to the test.
        QVERIFY2(held > 0, replay.constData());
    }

    // Against a player standing still in the outer corridor, the chaser gets
    // there far sooner than a walker that picks any open side at random. The
    // cells lie below and above, left and right of the chaser's start, so that
    // both sides of both axes count. (Not the top-left corner: there the hunt
    // runs up against the bracket-shaped block and does worse than chance.)
    void hunting_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        // From the start at row 5, column 7 the targets are row 10, column 17, then row 0, column
        // 3, then row 10, column 2.
        QTest::newRow("below and right: bottom right corner") << 6250 << 10590;
        QTest::newRow("above and left: top row") << 50 << 1910;
        QTest::newRow("below and left: bottom row") << 6250 << 1290;
    }

    void hunting()
    {
        QFETCH(int, top);
        QFETCH(int, left);

        const quint64 seed = RunSeed();
        const QByteArray replay = "GOBLUX_SEED=" + QByteArray::number(seed);
        forms::ClockRandomSource source{SeededClock(seed)};
        forms::ScopedRandomSource scope(source);
        std::mt19937_64 walk(seed);
        const Cell target = CellOf(float(top), float(left));
        const Cell start = CellOf(3150, 4390);
        // Ends a run that does not arrive. It then counts as 20000, which leaves the median alone
        // while fewer than half of the runs end that way. The walker's median cannot exceed 20000,
        // so the chaser's has to stay below 2000 to pass.
        constexpr int GiveUp = 20'000;

        std::vector<int> chaser, walker;
        // Each run has a new game with the chaser back at its start, while both generators carry
        // on from the run before, so the runs differ.
        for (int run = 0; run < 201; ++run) {
            GameFixture game;
            game.placePlayer(top, left);
            int ticks = 0;
            while (CellOf(game.form1.Picture5.top(), game.form1.Picture5.left()) != target
                   && ticks < GiveUp) {
                game.form1.ChaserTick();
                ++ticks;
            }
            chaser.push_back(ticks);

            // The walker starts where the chaser does and also crosses one cell at a time, so
            // steps and ticks can be compared directly.
            Cell at = start;
            int steps = 0;
            while (at != target && steps < GiveUp) {
                at = Wander(at, walk);
                ++steps;
            }
            walker.push_back(steps);
        }
        const int chaserMedian = Median(chaser), walkerMedian = Median(walker);
        qInfo("median ticks to the player: chaser %d, random walk %d", chaserMedian, walkerMedian);
        // The chaser has to be more than ten times as fast. Multiplying avoids the rounding that
        // an integer division would bring in.
        QVERIFY2(chaserMedian * 10 < walkerMedian,
                 (replay + ": chaser " + QByteArray::number(chaserMedian) + ", walk "
                  + QByteArray::number(walkerMedian))
                     .constData());
    }

    // What a printed seed is for: the same clock readings give the same draws.
    void seededGeneratorReplays()
    {
        const quint64 seed = RunSeed();
        // The first two have to agree on each of 1000 draws. The third, on another seed, guards
        // against a generator that ignores its clock, which would pass the first check just as
        // well. A few chance matches are allowed for.
        forms::ClockRandomSource first{SeededClock(seed)}, again{SeededClock(seed)},
            other{SeededClock(seed + 4)};
        int differences = 0;
        for (int i = 0; i < 1000; ++i) {
            first.reseedFromClock();
            again.reseedFromClock();
            other.reseedFromClock();
            const float draw = first.next();
            QCOMPARE(again.next(), draw);
            differences += other.next() != draw;
        }
        QVERIFY(differences > 990);
    }

    // The generator itself, on the system clock as the game uses it.
    void drawsInRangeAndUniform()
    {
        std::array<int, 10> counts{};
        constexpr int Draws = 100'000;
        for (int i = 0; i < Draws; ++i) {
            forms::Randomize();
            const float r = forms::Rnd();
            // Written as a negated range so that a NaN, which fails both comparisons, is caught
            // too. It has to come before the draw is turned into an index.
            if (!(r >= 0.0f && r < 1.0f))
                QFAIL(QByteArray::number(r, 'g', 9).constData());
            // Even the largest float below 1 stays under 10 after the multiplication, so the index
            // ends at 9.
            ++counts[int(r * 10.0f)];
        }
        // About 10000 each; a spread of a tenth is many standard deviations.
        for (int digit = 0; digit < 10; ++digit)
            QVERIFY2(counts[digit] > 9'000 && counts[digit] < 11'000,
                     qPrintable(QStringLiteral("%1: %2").arg(digit).arg(counts[digit])));
    }

    void reseedsInARowDrawApart()
    {
        constexpr int Groups = 10'000;
        int groupsWithRepeats = 0, sameDigitNeighbours = 0;
        for (int group = 0; group < Groups; ++group) {
            std::array<float, 4> draws;
            for (float& draw : draws) {
                forms::Randomize();
                draw = forms::Rnd();
            }
            // A set drops equal values, so a size below 4 means that a draw came up twice in the
            // group.
            groupsWithRepeats += std::set<float>(draws.begin(), draws.end()).size() < 4;
            for (int i = 1; i < 4; ++i)
                sameDigitNeighbours += int(draws[i] * 10.0f) == int(draws[i - 1] * 10.0f);
        }
        // Independent draws of 24 bits repeat within a group about once in
        // three million groups, and two neighbours share a digit one time in ten.
        QVERIFY2(groupsWithRepeats <= 1, QByteArray::number(groupsWithRepeats).constData());
        // Each group has three neighbouring pairs, 30000 in all, of which about 3000 should share
        // a digit.
        const double shared = double(sameDigitNeighbours) / (3 * Groups);
        QVERIFY2(shared > 0.08 && shared < 0.12, QByteArray::number(shared).constData());
    }

    // A chaser tick re-seeds four times within the clock's resolution: on a
    // clock that does not move on, each re-seed still starts a draw of its own.
    void reseedsOnAStoppedClockDrawApart()
    {
        for (const int64_t reading : {int64_t(0), int64_t(1'767'139'200'000'000'000)}) {
            // The lambda gives the same reading at each call, so the draws can differ only through
            // something the source itself carries from one reseed to the next.
            forms::ClockRandomSource source{[reading] { return reading; }};
            std::set<float> draws;
            for (int i = 0; i < 4; ++i) {
                source.reseedFromClock();
                draws.insert(source.next());
            }
            QVERIFY2(draws.size() == 4, QByteArray::number(qlonglong(reading)).constData());
        }
    }
};

// This main starts no GUI application, so a test that shows the form or opens a real message box
// cannot go in this class.
QTEST_GUILESS_MAIN(ChaserTest)
#include "tst_chaser.moc"
