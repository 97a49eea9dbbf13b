#include "support/FormsLayerReset.h"
#include "support/GameFixture.h"
#include "support/MessageBoxStandIn.h"
#include "support/MessageBoxWatcher.h"
#include "support/WindowChecks.h"

#include "forms/KeyRecord.h"
#include "forms/MessageBox.h"
#include "forms/Program.h"
#include "game/Form1Layout.h"

#include <QtTest>

namespace {

using Path = QList<QPoint>; // cells visited, as (left, top)

// The dots by their cells, as the maze shows them.
const QMap<QString, QPoint>& DotCells()
{
    // Image numbers 18 to 20 do not occur. The map sorts names as text, Image10 before Image3, and
    // AllDotCells visits the cells in that order.
    static const QMap<QString, QPoint> cells = {
        {"Image4", {670, 50}},    {"Image3", {1290, 50}},   {"Image5", {1910, 50}},
        {"Image7", {2530, 50}},   {"Image6", {50, 670}},    {"Image8", {50, 1290}},
        {"Image9", {50, 1910}},   {"Image10", {50, 2530}},  {"Image11", {50, 3150}},
        {"Image12", {50, 3770}},  {"Image13", {50, 4390}},  {"Image14", {50, 5010}},
        {"Image15", {670, 5010}}, {"Image16", {1290, 5010}}, {"Image17", {1910, 5010}},
        {"Image21", {50, 5630}},  {"Image22", {50, 6250}},  {"Image23", {670, 6250}},
        {"Image24", {1290, 6250}}, {"Image25", {1910, 6250}},
    };
    return cells;
}

Path AllDotCells()
{
    Path path;
    for (const QPoint& cell : DotCells())
        path.append(cell);
    return path;
}

// Looks only at elements named in DotCells, so a hidden figure is never taken for an eaten dot. An
// expected list has to be sorted as text as well.
QStringList HiddenDots(const Form1& form1)
{
    QStringList hidden;
    for (const auto& element : form1.elements())
        if (DotCells().contains(element->name()) && !element->isVisible())
            hidden.append(element->name());
    hidden.sort();
    return hidden;
}

// Runs one dot tick per cell. The player is set down on each cell, so neighbouring entries of a
// path need not be neighbours in the maze.
void Walk(GameFixture& game, const Path& path)
{
    for (const QPoint& cell : path) {
        game.placePlayer(cell.y(), cell.x());
        game.form1.DotTick();
    }
}

} // namespace

class DotsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. A capture ends the program and unloads the form,
    // and the next test must not start in that state.
    void init() { ResetFormsLayer(); }

    // Runs after a failed test too. A test that shows the form has to see it unloaded by its end,
    // through a capture or by calling Unload.
    void cleanup() { VerifyNoWindowLeft(); }

    void theTexts()
    {
        GameFixture game;
        QCOMPARE(game.form1.Label2.caption(), QString());
        // This tick writes the caption although it eats nothing; until then the caption is empty.
        game.form1.DotTick();
        QCOMPARE(game.form1.Label2.caption(), QStringLiteral("nombres de points: 0"));
    }

    void theDotTable()
    {
        // Every dot tested belongs to a cell of its own inside the image's cell.
        QCOMPARE(form1::Dots.size(), std::size_t(20));
        for (const form1::DotCell& dot : form1::Dots) {
            const std::string_view image = form1::Elements[dot.element].name;
            const QString name = QString::fromLatin1(image.data(), qsizetype(image.size()));
            // A name missing from DotCells would yield the default point 0, 0, which is no cell's
            // position, so the comparison would fail.
            QCOMPARE(QPoint(dot.left, dot.top), DotCells().value(name));
        }
    }

    void eating_data()
    {
        QTest::addColumn<Path>("path");
        QTest::addColumn<int>("points");
        QTest::addColumn<QStringList>("hidden");

        QTest::newRow("the start cell holds none") << Path{{50, 50}} << 0 << QStringList();
        QTest::newRow("eaten at the first tick on its cell")
            << Path{{670, 50}} << 1 << QStringList{"Image4"};
        QTest::newRow("eaten at the left side") << Path{{50, 3150}} << 1 << QStringList{"Image11"};
        // The cell of Image4 is visited three times but counts once, so four ticks make 2 points.
        QTest::newRow("a cell revisited")
            << Path{{670, 50}, {1290, 50}, {670, 50}, {670, 50}} << 2
            << QStringList{"Image3", "Image4"};
        QTest::newRow("a corridor without dots") << Path{{3770, 50}, {3770, 670}} << 0
                                                 << QStringList();
        QStringList all = DotCells().keys();
        all.sort();
        QTest::newRow("all twenty") << AllDotCells() << 20 << all;
        // 41 ticks still give 20 points, because an eaten dot adds nothing the second time round.
        QTest::newRow("all twenty, then on") << AllDotCells() + AllDotCells() + Path{{50, 50}}
                                              << 20 << all;
    }

    void eating()
    {
        QFETCH(Path, path);
        QFETCH(int, points);
        QFETCH(QStringList, hidden);
        MessageBoxStandIn boxes;
        GameFixture game;
        Walk(game, path);
        QCOMPARE(game.form1.Points, int16_t(points));
        QCOMPARE(HiddenDots(game.form1), hidden);
        QCOMPARE(game.form1.Label2.caption(), QStringLiteral("nombres de points: %1").arg(points));
        QVERIFY(boxes.asked().isEmpty());
        QVERIFY(game.form1.Picture1.isVisible());
    }

    void aDotCrossedWithinOnePlayerTickStays()
    {
        GameFixture game;
        forms::KeyRecord::instance().press(forms::VK_DOWN);
        forms::KeyRecord::instance().press(forms::VK_RIGHT);
        game.form1.PlayerTick(); // through the cell of Image6 into the bracket
        // The tick looks only at where the player stands now, so the cell passed on the way, left
        // 50 and top 670, keeps its dot until the player rests there.
        game.form1.DotTick();
        QCOMPARE(game.form1.Points, int16_t(0));
        QVERIFY(game.form1.Image6.isVisible());
        game.placePlayer(670, 50);
        game.form1.DotTick();
        QVERIFY(!game.form1.Image6.isVisible());
    }

    void noCapture_data()
    {
        QTest::addColumn<QPoint>("player");
        QTest::addColumn<QPoint>("chaser");
        // One shared coordinate is not enough for a capture; top and left both have to match.
        QTest::newRow("same row") << QPoint(50, 50) << QPoint(670, 50);
        QTest::newRow("same column") << QPoint(50, 50) << QPoint(50, 670);
        QTest::newRow("apart") << QPoint(50, 50) << QPoint(4390, 3150);
    }

    void noCapture()
    {
        QFETCH(QPoint, player);
        QFETCH(QPoint, chaser);
        MessageBoxStandIn boxes;
        GameFixture game;
        game.placePlayer(player.y(), player.x());
        game.placeChaser(chaser.y(), chaser.x());
        game.form1.DotTick();
        QVERIFY(boxes.asked().isEmpty());
        QVERIFY(game.form1.Picture1.isVisible());
    }

    void aSwapBetweenDotTicksGoesUnseen()
    {
        MessageBoxStandIn boxes;
        GameFixture game;
        game.placeChaser(670, 50);
        game.form1.DotTick();
        // Both now stand on the same cell, but no dot tick runs before the chaser moves away, and
        // a tick compares only the positions it finds.
        game.placePlayer(670, 50);
        game.placeChaser(50, 50);
        game.form1.DotTick();
        QVERIFY(boxes.asked().isEmpty());
    }

    void capture_data()
    {
        QTest::addColumn<Path>("before");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<int>("points");
        QTest::newRow("before any dot") << Path() << QPoint(50, 50) << 0;
        // The dot on this cell is eaten in the same tick and ahead of the capture, so the box
        // already reports 1.
        QTest::newRow("on a dot's cell") << Path() << QPoint(670, 50) << 1;
        QTest::newRow("on the chaser's start") << Path{{50, 670}} << QPoint(4390, 3150) << 1;
        QTest::newRow("after all twenty") << AllDotCells() << QPoint(10590, 6250) << 20;
    }

    void capture()
    {
        QFETCH(Path, before);
        QFETCH(QPoint, cell);
        QFETCH(int, points);

        MessageBoxStandIn boxes;
        GameFixture game;
        game.form1.Show();
        Walk(game, before);
        game.placePlayer(cell.y(), cell.x());
        game.placeChaser(cell.y(), cell.x());
        // Starts as false, so the test also fails if the callback never runs.
        bool eatersHiddenWhileOpen = false;
        boxes.whileOpen = [&] {
            eatersHiddenWhileOpen = !game.form1.Picture1.isVisible() &&
                                    !game.form1.Picture2.isVisible() &&
                                    !game.form1.Picture3.isVisible() &&
                                    !game.form1.Picture4.isVisible();
        };
        game.form1.DotTick();

        // QCOMPARE returns on a mismatch, so first() below is not reached with an empty list.
        QCOMPARE(boxes.asked().size(), 1);
        const MessageBoxStandIn::Asked& box = boxes.asked().first();
        QCOMPARE(box.prompt,
                 QStringLiteral("Niark Niark !!!!!! GAME OVER !!!!!!    points:%1").arg(points));
        QCOMPARE(box.title, QStringLiteral("Tu t'est fait manger ^^"));
        QCOMPARE(box.buttons, forms::vbCritical);
        QVERIFY(eatersHiddenWhileOpen);
        QCOMPARE(game.form1.Label2.caption(), QStringLiteral("nombres de points: %1").arg(points));

        QVERIFY(!game.form1.isLoaded());
        QVERIFY(forms::ProgramEnded());
        // The form object outlasts its window: after the unload its pictures can still be read,
        // and the chaser's was neither hidden nor moved.
        QVERIFY(game.form1.Picture5.isVisible());
        QCOMPARE(game.form1.Picture5.left(), float(cell.x()));
        QCOMPARE(game.form1.Picture5.top(), float(cell.y()));
    }

    void theGameOverBox()
    {
        // The real box, once: what it shows, and no second box from the dot
        // timer (due every 50 ms) while it is open.
        MessageBoxWatcher watcher;
        GameFixture game;
        game.form1.Show();
        game.placeChaser(50, 50);
        // In 120 ms a 50 ms timer comes due twice, each time with both figures still on one cell.
        watcher.whileOpen = [&] { QTest::qWait(120); };
        game.form1.DotTick();

        QCOMPARE(watcher.seen().size(), 1);
        const MessageBoxWatcher::Seen& box = watcher.seen().first();
        QCOMPARE(box.text, QStringLiteral("Niark Niark !!!!!! GAME OVER !!!!!!    points:0"));
        QCOMPARE(box.title, QStringLiteral("Tu t'est fait manger ^^"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!game.form1.isLoaded());
        QVERIFY(forms::ProgramEnded());
    }

    void theTimersHoldDuringABoxAndGoOnAfter()
    {
        // While any box of the program is open no tick runs; afterwards all
        // three timers deliver again.
        forms::KeyRecord::instance().install();
        MessageBoxWatcher watcher;
        GameFixture game;
        game.form1.Show();
        bool heldStill = false;
        watcher.whileOpen = [&] {
            // A dot tick would overwrite this caption, the pressed key would move the player, and
            // a chaser tick would move Picture5 from its start. If nothing has changed after 600
            // ms, all three timers were held.
            game.form1.Label2.setCaption(QStringLiteral("held"));
            forms::KeyRecord::instance().press(forms::VK_DOWN);
            QTest::qWait(600);
            heldStill = game.form1.Label2.caption() == QStringLiteral("held") &&
                        game.module1.PosTop == 50 && game.form1.Picture5.top() == 3150.0f &&
                        game.form1.Picture5.left() == 4390.0f;
        };
        forms::MsgBox(QStringLiteral("pause"), forms::vbCritical, QStringLiteral("box"));
        QVERIFY(heldStill);
        QTRY_COMPARE_WITH_TIMEOUT(game.form1.Label2.caption(), QStringLiteral("nombres de points: 0"), 500);
        // The chaser's steps are random, so a change on either axis will do.
        QTRY_VERIFY_WITH_TIMEOUT(game.form1.Picture5.top() != 3150.0f ||
                                     game.form1.Picture5.left() != 4390.0f,
                                 500);
        QTRY_COMPARE_WITH_TIMEOUT(game.module1.PosTop, int16_t(670), 600);
        // No capture ends this game, so the form has to be unloaded here before cleanup looks for
        // windows.
        game.form1.Unload();
    }

    void closedWhileTheBoxIsOpen()
    {
        MessageBoxStandIn boxes;
        GameFixture game;
        game.form1.Show();
        // A QPointer turns null when its widget is destroyed, so the last check shows that the
        // window is really gone and not just closed.
        QPointer<QWidget> window = game.form1.widget();
        game.placeChaser(50, 50);
        boxes.whileOpen = [&] { window->close(); };
        // The window closes while this tick is still waiting for the box, so the rest of the tick
        // runs after the close and has to cope with it.
        game.form1.DotTick();
        QCOMPARE(boxes.asked().size(), 1);
        QVERIFY(!game.form1.isLoaded());
        QCOMPARE(forms::LoadedWindows(), 0);
        DeleteRetired();
        QVERIFY(!window);
    }
};

// Real windows and message boxes need the full application object.
QTEST_MAIN(DotsTest)
#include "tst_dots.moc"
