/*
 * Checks how one player tick turns recorded arrow keys into a new position and a visible picture.
 * Most tests write presses straight into the shared KeyRecord and call PlayerTick by hand on a
 * form that is not shown, which keeps timers out of the result. The last two send real key events
 * to a shown window and its menu. Presses must be recorded before the tick, which uses them up,
 * and init resets the forms layer so that none carry over between tests.
 */
#include "support/FormsLayerReset.h"
#include "support/GameFixture.h"
#include "support/WindowChecks.h"

#include "forms/KeyRecord.h"
#include "forms/Program.h"
#include "game/Maze.h"

#include <QApplication>
#include <QMenu>
#include <QtTest>

#include <queue>
#include <set>

namespace {

// One bit per key, so that combinations can be joined with |. The values 1 to 15 cover all
// combinations but the empty one.
enum Keys { Down = 1, Right = 2, Up = 4, Left = 8 };

void Press(int keys)
{
    // Pressing a key again before the tick adds nothing: a tick takes a key as pressed or not.
    auto& record = forms::KeyRecord::instance();
    if (keys & Down)
        record.press(forms::VK_DOWN);
    if (keys & Right)
        record.press(forms::VK_RIGHT);
    if (keys & Up)
        record.press(forms::VK_UP);
    if (keys & Left)
        record.press(forms::VK_LEFT);
}

// Which of Picture1 to Picture4 shows (0 for none, -1 for more than one).
int ShownEater(const Form1& form1)
{
    const forms::PictureBox* eaters[] = {&form1.Picture1, &form1.Picture2, &form1.Picture3,
                                         &form1.Picture4};
    int shown = 0;
    for (int i = 0; i < 4; ++i)
        if (eaters[i]->isVisible())
            shown = shown ? -1 : i + 1;
    return shown;
}

} // namespace

class PlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { ResetFormsLayer(); }

    void cleanup() { VerifyNoWindowLeft(); }

    void oneTick_data()
    {
        // Positions lie on a grid of 620 starting at 50: top 6250 is row 10 and left 10590 is
        // column 17, both counted from 0.
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("endTop");
        QTest::addColumn<int>("endLeft");
        QTest::addColumn<int>("shown"); // 1 to 4: Picture1 to Picture4

        // Picture1 shows before the tick, so it stays when no move is accepted.
        QTest::newRow("no key") << 50 << 50 << 0 << 50 << 50 << 1;
        QTest::newRow("up into a wall") << 50 << 50 << int(Up) << 50 << 50 << 1;
        QTest::newRow("left into a wall") << 50 << 50 << int(Left) << 50 << 50 << 1;
        QTest::newRow("down alone") << 50 << 50 << int(Down) << 670 << 50 << 2;
        QTest::newRow("right alone") << 50 << 50 << int(Right) << 50 << 670 << 1;
        // The cell where the tick starts decides both moves. Right alone is refused at 670, 50,
        // yet here the player passes through that place to 670, 670.
        QTest::newRow("down and right into the bracket")
            << 50 << 50 << (Down | Right) << 670 << 670 << 1;
        QTest::newRow("down and right into a walled cell")
            << 50 << 3770 << (Down | Right) << 670 << 4390 << 1;
        // Moves are applied in the order down, right, up, left, and the last accepted one chooses
        // the picture. Up comes after down, so Picture4 shows although the position is unchanged.
        QTest::newRow("down and up cancel") << 670 << 50 << (Down | Up) << 670 << 50 << 4;
        QTest::newRow("all four in an open cell")
            << 670 << 670 << (Down | Right | Up | Left) << 670 << 670 << 3;
        QTest::newRow("down and left") << 670 << 670 << (Down | Left) << 1290 << 50 << 3;
        QTest::newRow("left along the bottom") << 6250 << 1910 << int(Left) << 6250 << 1290 << 3;
        QTest::newRow("up the left side") << 1290 << 50 << int(Up) << 670 << 50 << 4;
        QTest::newRow("right out of the room into a wall")
            << 3150 << 10590 << int(Right) << 3150 << 10590 << 1;
        QTest::newRow("nothing moves out of a walled cell")
            << 670 << 4390 << (Down | Right | Up | Left) << 670 << 4390 << 1;
        QTest::newRow("down out of the dead end") << 4390 << 5010 << int(Down) << 5010 << 5010 << 2;
        QTest::newRow("only down leaves the dead end")
            << 4390 << 5010 << (Right | Up | Left) << 4390 << 5010 << 1;
    }

    void oneTick()
    {
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(int, keys);
        QFETCH(int, endTop);
        QFETCH(int, endLeft);
        QFETCH(int, shown);

        GameFixture game;
        game.placePlayer(top, left);
        Press(keys);
        game.form1.PlayerTick();

        QCOMPARE(game.module1.PosTop, int16_t(endTop));
        QCOMPARE(game.module1.PosLeft, int16_t(endLeft));
        QCOMPARE(ShownEater(game.form1), shown);
        const forms::PictureBox* sprites[] = {&game.form1.Picture1, &game.form1.Picture2,
                                              &game.form1.Picture3, &game.form1.Picture4};
        // The comparison above has returned on a mismatch, so shown is from 1 to 4 and the index
        // stays in range.
        QCOMPARE(sprites[shown - 1]->top(), float(endTop));
        QCOMPARE(sprites[shown - 1]->left(), float(endLeft));
        // Every tick clears all four records, accepted or not.
        for (int key : {forms::VK_DOWN, forms::VK_RIGHT, forms::VK_UP, forms::VK_LEFT})
            QCOMPARE(forms::GetAsyncKeyState(key), int16_t(0));
    }

    void hiddenSpritesKeepTheirPlaces()
    {
        GameFixture game;
        Press(Down | Right);
        game.form1.PlayerTick();
        // Down moved Picture2 first, then right moved Picture1 and hid it.
        QVERIFY(!game.form1.Picture2.isVisible());
        QCOMPARE(game.form1.Picture2.top(), 670.0f);
        QCOMPARE(game.form1.Picture2.left(), 50.0f);

        GameFixture other;
        other.placePlayer(670, 50);
        Press(Down | Up);
        other.form1.PlayerTick();
        // Down took Picture2 to 1290 before up brought the player back to 670 with Picture4. The
        // hidden picture keeps that halfway place.
        QCOMPARE(other.form1.Picture2.top(), 1290.0f);
        QCOMPARE(other.form1.Picture2.left(), 50.0f);
        QCOMPARE(other.form1.Picture4.top(), 670.0f);
    }

    void aStaleSpriteIsMovedBeforeItShows()
    {
        GameFixture game;
        Press(Down);
        game.form1.PlayerTick(); // Picture2 at 670, 50
        Press(Right);
        game.form1.PlayerTick(); // kind 10: right is walled, nothing
        QCOMPARE(ShownEater(game.form1), 2);
        // Back to 50, 50, where right is open. Picture1 was last placed there, so it must be moved
        // to 670 as it reappears.
        Press(Up);
        game.form1.PlayerTick();
        Press(Right);
        game.form1.PlayerTick();
        QCOMPARE(ShownEater(game.form1), 1);
        QCOMPARE(game.form1.Picture1.left(), 670.0f);
        QCOMPARE(game.form1.Picture1.top(), 50.0f);
    }

    void aPressBeforeTheOpeningIsLost()
    {
        GameFixture game;
        game.placePlayer(50, 3150); // kind 8: the opening below is one cell further
        Press(Down | Right);
        game.form1.PlayerTick();
        QCOMPARE(game.module1.PosLeft, int16_t(3770));
        QCOMPARE(game.module1.PosTop, int16_t(50));
        // Down is open at 50, 3770, so the player stays only because the first tick used up the
        // press.
        game.form1.PlayerTick();
        QCOMPARE(game.module1.PosTop, int16_t(50));
    }

    void aHeldKeyMovesOncePerTick()
    {
        GameFixture game;
        for (int tick = 1; tick <= 3; ++tick) {
            for (int repeat = 0; repeat < 5; ++repeat)
                Press(Down); // auto-repeated key-downs between two ticks
            game.form1.PlayerTick();
            QCOMPARE(game.module1.PosTop, int16_t(50 + 620 * tick));
        }
        // No press since the last tick, so the player stays at 50 + 620 * 3 = 1910.
        game.form1.PlayerTick();
        QCOMPARE(game.module1.PosTop, int16_t(50 + 620 * 3));
    }

    void noSequenceOfKeysLeavesThePlayField()
    {
        // Every position any keys can reach, through the tick itself.
        std::set<std::pair<int, int>> seen{{50, 50}};
        std::queue<std::pair<int, int>> next;
        next.push({50, 50});
        // A breadth-first walk: from each position found, all 15 key combinations are tried, and
        // new positions join the queue.
        while (!next.empty()) {
            const auto [top, left] = next.front();
            next.pop();
            for (int keys = 1; keys < 16; ++keys) {
                // A new game for each try, so that pictures and position from the previous one
                // have no influence.
                GameFixture game;
                game.placePlayer(top, left);
                Press(keys);
                game.form1.PlayerTick();
                const std::pair<int, int> to{game.module1.PosTop, game.module1.PosLeft};
                QVERIFY(to.first >= 50 && to.first <= 6250);
                QVERIFY(to.second >= 50 && to.second <= 10590);
                QVERIFY(maze::RowAt(to.first) && maze::ColumnAt(to.second));
                // insert reports true only for a position not met before. Each is therefore
                // expanded once and the walk comes to an end.
                if (seen.insert(to).second)
                    next.push(to);
            }
        }
        // An exact count shows a wall opened or closed by mistake, even if the player still stays
        // within the field: 179 of 11 * 18 = 198 cells can be reached.
        QCOMPARE(seen.size(), std::size_t(132 + 47));
    }

    void aKeyOfTheGameWindowMovesAtTheNextTick()
    {
        forms::KeyRecord::instance().install();
        // Declared before the form, which works on it, so that the form is destroyed first.
        Module1 module1;
        Form1 form1(module1);
        form1.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form1.widget()));
        QTest::keyClick(form1.widget(), Qt::Key_Down);
        QTest::keyClick(form1.widget(), Qt::Key_Down);
        QCOMPARE(module1.PosTop, int16_t(50));
        // Two presses between two ticks still make one step.
        QTRY_COMPARE_WITH_TIMEOUT(module1.PosTop, int16_t(670), 1000);
        // Leaves time for another tick, in which a second press still waiting would take the
        // player to 1290.
        QTest::qWait(300);
        QCOMPARE(module1.PosTop, int16_t(670));
        // This form was made without the fixture, so the test unloads it itself before cleanup
        // looks for windows.
        form1.Unload();
    }

    void aKeyInTheOpenMenuCounts()
    {
        forms::KeyRecord::instance().install();
        Module1 module1;
        Form1 form1(module1);
        form1.Show();
        auto* menu = form1.widget()->findChild<QMenu*>(QStringLiteral("menu"));
        QVERIFY(menu);
        menu->popup(form1.widget()->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // The key goes to the drop-down, a window of its own, and must still be recorded for the
        // game.
        QTest::keyClick(menu, Qt::Key_Down);
        form1.PlayerTick();
        QCOMPARE(module1.PosTop, int16_t(670));
        menu->hide();
        form1.Unload();
    }
};

// Supplies main with a QApplication. The moc output is included below it because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(PlayerTest)
#include "tst_player.moc"
