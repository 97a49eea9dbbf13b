// The shipped game on a real X desktop (Xvfb and openbox), seen from outside
// as a user sees it: the window manager's view of its window, the screen's
// pixels, real key presses and mouse clicks.

#include "GameProcess.h"
#include "PlayField.h"
#include "UserInput.h"
#include "VirtualDisplay.h"
#include "WaitFor.h"
#include "X11Client.h"

#include "forms/Twips.h"
#include "info/AuthorAddress.h"

#include <QCoreApplication>
#include <QtTest>

#include <cstdio>

namespace {

// ctest's SKIP_RETURN_CODE for this program.
constexpr int SkipStatus = 77;

// A cell holds about 1300 pixels of the eater's disc, a dot at most 100.
constexpr int EaterPixels = 600;
// At 15 twips per pixel, the 585 by 645 twips of the chaser's start rectangle below are 39 by 43
// pixels.
constexpr int ChaserBoxWidth = 39;
constexpr int ChaserBoxHeight = 43;
constexpr int ChaserStepMs = 200;

// _MOTIF_WM_HINTS: flags, functions, decorations, ...
constexpr uint32_t MwmHintsFunctions = 1;
constexpr uint32_t MwmFuncAll = 1;
constexpr uint32_t MwmFuncMinimize = 8;
constexpr uint32_t MwmFuncMaximize = 16;

// 79 spaces, the 6 letters and 55 spaces make 140 characters; the caption test expects 160, so the
// address has to supply 20.
QString GameCaption()
{
    return QString(79, u' ') + QStringLiteral("GOBLUX") + QString(55, u' ') + AuthorWebAddress();
}

// Whether a window manager that honours the Motif hints offers a function.
bool MotifOffers(const std::vector<uint32_t>& hints, uint32_t function)
{
    // Without the property or without the functions flag nothing is restricted, so the answer is
    // yes, and a test that wants a function gone fails.
    if (hints.size() < 2 || !(hints[0] & MwmHintsFunctions))
        return true;
    // A functions word of 25 (1 + 8 + 16) lists minimise as removed: true != true, not offered. A
    // word of 8 lists it as offered: false != true, offered. A word of 4 does not name it: false
    // != false, not offered.
    const bool listedAreRemoved = hints[1] & MwmFuncAll;
    return listedAreRemoved != bool(hints[1] & function);
}

// The columns of the points line that hold text, and those that differ
// between two shots of it: first and last, or -1 when there are none.
struct Columns
{
    int first = -1;
    int last = -1;
    // Expects x in rising order: the first call fixes first, and each call moves last.
    void add(int x)
    {
        if (first < 0)
            first = x;
        last = x;
    }
};

// Tests each column from the top and stops at its first dark pixel, so a column counts once. An
// image without ink, or a null image from a failed grab, leaves both ends at -1.
Columns InkColumns(const QImage& line)
{
    Columns columns;
    for (int x = 0; x < line.width(); ++x)
        for (int y = 0; y < line.height(); ++y)
            if (PlayField::IsInk(line.pixel(x, y))) {
                columns.add(x);
                break;
            }
    return columns;
}

// Walks the size of before, so both shots have to be equally large. Equal shots leave first at -1.
Columns ChangedColumns(const QImage& before, const QImage& after)
{
    Columns columns;
    for (int x = 0; x < before.width(); ++x)
        for (int y = 0; y < before.height(); ++y)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                columns.add(x);
                break;
            }
    return columns;
}

} // namespace

// Drives one game process per test and judges it by what the X server shows and by how the process
// ends. Qt Test calls the private slots by itself: initTestCase() once, then init() and cleanup()
// around each test function and each row of its data, so each begins with a new process. The
// connection and the input helper last for the whole run. The screen changes some time after a key
// or click, so the checks poll with WaitFor() and a time limit; fixed sleeps serve to show that
// something stays as it is.
class DesktopTest : public QObject
{
    Q_OBJECT

public:
    explicit DesktopTest(const QString& display) : display_(display), x11_(display), input_(display)
    {
    }

private slots:
    void initTestCase() { QVERIFY2(x11_.isConnected(), "no connection to the virtual display"); }

    void init()
    {
        // As a user starts it: no window is activated, placed or clicked.
        QVERIFY2(game_.start(display_, x11_), qPrintable(game_.error()));
        gameWindow_ = game_.window();
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qInfo("game's output: %s", game_.process().readAllStandardError().constData());
        game_.stop();
        // The server may give the same id to a later window, so the old one is not kept.
        gameWindow_ = 0;
    }

    void frameCentred_data()
    {
        // itemsDown is the number of Down presses that openFromMenu() sends; 0 stands for the game
        // window, which is already open and whose first geometry comes from game_.
        QTest::addColumn<int>("itemsDown");
        QTest::addColumn<QString>("caption");
        QTest::newRow("game window") << 0 << QString();
        QTest::newRow("commandes") << 1 << QStringLiteral("commandes");
        QTest::newRow("A propos") << 2 << QStringLiteral("A propos");
    }

    void frameCentred()
    {
        QFETCH(int, itemsDown);
        QFETCH(QString, caption);
        X11Client::WindowId window = gameWindow_;
        QRect firstSeen = game_.firstGeometry();
        if (itemsDown) {
            window = openFromMenu(itemsDown, caption);
            QVERIFY(window);
            firstSeen = x11_.rootGeometry(window);
        }
        const QMargins decoration = x11_.frameExtents(window);
        // frameExtents() gives null margins when the property is missing; the frame could then not
        // be told from the client area.
        QVERIFY2(!decoration.isNull(), "the window manager tells no frame");
        // Let a window manager that would move it have done so.
        QTest::qSleep(300);
        const QRect client = x11_.rootGeometry(window);
        QCOMPARE(client, firstSeen);
        const QRect frame = client.marginsAdded(decoration);
        const QRect area = x11_.workArea();
        // Twice the centres, so that odd sizes compare exactly.
        const QPoint offset = (frame.topLeft() * 2 + QPoint(frame.width(), frame.height())) -
                              (area.topLeft() * 2 + QPoint(area.width(), area.height()));
        // The offset is doubled, so 2 stands for one pixel. A frame 763 wide at x 258 in an area
        // 1280 wide at x 0 gives 516 + 763 - 1280 = -1, half a pixel to the left, and passes.
        QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2,
                 qPrintable(QStringLiteral("frame at %1,%2 %3x%4 in %5x%6, off centre by %7,%8")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(area.width())
                                .arg(area.height())
                                .arg(offset.x() / 2.0)
                                .arg(offset.y() / 2.0)));
    }

    void fixedSizeWithoutMinimiseOrMaximise()
    {
        const QRect client = x11_.rootGeometry(gameWindow_);
        QCOMPARE(client.width(), PlayField::Width);
        QVERIFY2(client.height() > PlayField::Height, "no room for the menu bar above the play field");
        const X11Client::SizeHints hints = x11_.normalHints(gameWindow_);
        QVERIFY2(hints.minimum && hints.maximum, "no minimum and maximum size");
        QCOMPARE(*hints.minimum, client.size());
        QCOMPARE(*hints.maximum, client.size());

        const std::vector<uint32_t> motif = x11_.cardinals(gameWindow_, "_MOTIF_WM_HINTS");
        QVERIFY2(!MotifOffers(motif, MwmFuncMinimize), "the window offers to be minimised");
        QVERIFY2(!MotifOffers(motif, MwmFuncMaximize), "the window offers to be maximised");
    }

    void captionIsSpacedOutTitleAndAddress()
    {
        const QString caption = x11_.netWmName(gameWindow_);
        QCOMPARE(caption.size(), 160);
        QCOMPARE(caption, GameCaption());
        QCOMPARE(x11_.wmName(gameWindow_), GameCaption());
    }

    void keptOutOfTaskBar()
    {
        QVERIFY(x11_.atomNames(gameWindow_, "_NET_WM_STATE")
                    .contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
    }

    void spritesStartOnTheirCells()
    {
        // The condition below assigns field, so after the wait it holds the very shot that passed,
        // and the chaser is looked up in that same picture.
        PlayField field = shot();
        QVERIFY2(WaitFor([&] { return (field = shot()).yellowPixels(PlayField::Cell(0, 0)) >= EaterPixels; },
                         5000),
                 "no eater in the top-left cell");

        const PlayField::Blob chaser = field.blue();
        // Read after the shot, so the time can only be too long, which keeps the limit below on
        // the generous side.
        const qint64 sinceStart = game_.sinceStart();
        // At least 39 * 43 / 3 = 559 blue pixels are needed. The bounds check that follows allows
        // one pixel more than the box each way, so blue elsewhere on the field fails it.
        QVERIFY2(chaser.pixels >= ChaserBoxWidth * ChaserBoxHeight / 3, "no chaser on the field");
        QVERIFY2(chaser.bounds.width() <= ChaserBoxWidth + 1 &&
                     chaser.bounds.height() <= ChaserBoxHeight + 1,
                 "blue beyond one chaser's box");
        // The chaser steps one cell per tick from row 5, column 7.
        const QPointF start = QRectF(forms::TwipsRect(4390, 3150, 585, 645)).center();
        // Row and column distances are added, as a path of single-cell steps would cover them, and
        // the sum is divided by the cell's width.
        const double cells = (qAbs(chaser.centre.x() - start.x()) + qAbs(chaser.centre.y() - start.y())) /
                             PlayField::Cell(0, 0).width();
        // One cell per 200 ms and one to spare: 1000 ms after the start allows 1000 / 200 + 1 = 6
        // cells.
        const double reachable = double(sinceStart) / ChaserStepMs + 1.0;
        QVERIFY2(cells <= reachable,
                 qPrintable(QStringLiteral("chaser %1 cells from its start %2 ms after the start")
                                .arg(cells)
                                .arg(sinceStart)));
    }

    void gameWindowActiveAtStart()
    {
        QVERIFY2(WaitFor([&] { return isActive(gameWindow_); }, 3000),
                 qPrintable(QStringLiteral("active window %1, keyboard focus on %2, not on the game window %3")
                                .arg(x11_.activeWindow())
                                .arg(x11_.inputFocus())
                                .arg(gameWindow_)));
    }

    // Activates nothing anywhere before its first key: the key goes where
    // the window manager put the focus.
    void arrowKeysMoveEaterAndDotRaisesPoints()
    {
        const QRect start = PlayField::Cell(0, 0);
        const QRect firstDot = PlayField::Cell(0, 1);
        // Text in the points line once the game has painted (before, the screen
        // shows the root window's pattern there).
        QVERIFY2(WaitFor(
                     [&] {
                         const PlayField now = shot();
                         return now.yellowPixels(start) >= EaterPixels &&
                                InkColumns(now.pointsLine()).first >= 0;
                     },
                     5000),
                 "the points line shows no text");
        const PlayField before = shot();
        QVERIFY(before.yellowPixels(start) >= EaterPixels);
        QVERIFY2(before.yellowPixels(firstDot) > 0 && before.yellowPixels(firstDot) < EaterPixels,
                 "no dot right of the start");

        QVERIFY2(input_.keys({QStringLiteral("Right")}), qPrintable(input_.error()));
        QVERIFY2(WaitFor(
                     [&] {
                         const PlayField now = shot();
                         // Both cells are judged in one shot: the eater has arrived and left
                         // nothing behind. Zero can be asked for because the start cell holds no
                         // dot.
                         return now.yellowPixels(firstDot) >= EaterPixels &&
                                now.yellowPixels(start) == 0;
                     },
                     3000),
                 "Right did not move the eater to the next cell");
        QVERIFY2(WaitFor([&] { return shot().pointsLine() != before.pointsLine(); }, 2000),
                 "eating the dot left the points line as it was");
        const QImage eaten = shot().pointsLine();
        const Columns ink = InkColumns(before.pointsLine());
        // With text from column 10 and changes at 80 to 92, both 80 > 10 + 60 and 92 - 80 < 40
        // hold. No change at all gives -1 for first, which fails the first part.
        const Columns changed = ChangedColumns(before.pointsLine(), eaten);
        // The text before the count stays; only the digits at its end change.
        QVERIFY2(changed.first > ink.first + 60 && changed.last - changed.first < 40,
                 qPrintable(QStringLiteral("text at %1..%2, changed %3..%4")
                                .arg(ink.first)
                                .arg(ink.last)
                                .arg(changed.first)
                                .arg(changed.last)));

        QVERIFY2(input_.keys({QStringLiteral("Left")}), qPrintable(input_.error()));
        QVERIFY2(WaitFor(
                     [&] {
                         const PlayField now = shot();
                         // No yellow left in the neighbouring cell shows that the dot was eaten
                         // and not just covered by the eater.
                         return now.yellowPixels(start) >= EaterPixels &&
                                now.yellowPixels(firstDot) == 0;
                     },
                     3000),
                 "Left did not bring the eater back, or the eaten dot still shows");
        // Several dot ticks on a cell without a dot: the count stays.
        QTest::qSleep(250);
        QVERIFY2(shot().pointsLine() == eaten, "the points changed on the empty start cell");
    }

    void controlsHelpTakesFocusOnFirstButton()
    {
        const X11Client::WindowId controls = openFromMenu(1, QStringLiteral("commandes"));
        QVERIFY(controls);
        QVERIFY2(WaitFor([&] { return isActive(controls); }, 3000),
                 "\"commandes\" is not the active window");
        const QPoint client = x11_.rootGeometry(controls).topLeft();
        const QRect first = forms::TwipsRect(990, 330, 585, 525).translated(client);
        const QRect second = forms::TwipsRect(420, 870, 585, 525).translated(client);
        QImage firstBefore, secondBefore;
        // Once painted, the screen stays as it is until a key.
        QVERIFY(WaitFor(
            [&] {
                // Two grabs 100 ms apart have to agree before they serve as the reference, or late
                // painting could pass for the effect of Tab. The null check matters because two
                // failed grabs compare as equal.
                const QImage first1 = x11_.grab(first), second1 = x11_.grab(second);
                QTest::qSleep(100);
                firstBefore = x11_.grab(first);
                secondBefore = x11_.grab(second);
                return !firstBefore.isNull() && firstBefore == first1 && secondBefore == second1;
            },
            3000));

        QVERIFY2(input_.keys({QStringLiteral("Tab")}), qPrintable(input_.error()));
        // The focus rectangle leaves Command1 and shows on Command2.
        QVERIFY2(WaitFor([&] { return x11_.grab(first) != firstBefore && x11_.grab(second) != secondBefore; },
                         3000),
                 qPrintable(QStringLiteral("after Tab, Command1 %1, Command2 %2")
                                .arg(x11_.grab(first) != firstBefore ? "changed" : "as before")
                                .arg(x11_.grab(second) != secondBefore ? "changed" : "as before")));
    }

    void aboutTakesTypingInAddressBox()
    {
        const X11Client::WindowId about = openFromMenu(2, QStringLiteral("A propos"));
        QVERIFY(about);
        const QRect box =
            forms::TwipsRect(2010, 1530, 1725, 345).translated(x11_.rootGeometry(about).topLeft());
        QImage before;
        // The condition stores each grab, so before ends up as the shot in which the address was
        // seen.
        QVERIFY2(WaitFor([&] { return InkColumns(before = x11_.grab(box)).first >= 0; }, 3000),
                 "no address in Text1");
        // At once, as a user types: no click into the box.
        QVERIFY2(input_.keys({QStringLiteral("W")}), qPrintable(input_.error()));
        // The text moves right by a letter's width; a blinking caret alone
        // changes a column or two.
        Columns changed;
        QVERIFY2(WaitFor(
                     [&] {
                         changed = ChangedColumns(before, x11_.grab(box));
                         // A change over columns 5 to 20 spans 15 and passes; a caret at 12 to 13
                         // spans 1 and does not. changed lives outside the condition so that the
                         // message can report the last attempt.
                         return changed.first >= 0 && changed.last - changed.first > 8;
                     },
                     3000),
                 qPrintable(QStringLiteral("Text1 changed only at columns %1..%2")
                                .arg(changed.first)
                                .arg(changed.last)));
    }

    void minimisedControlsHelpComesBackFromMenu()
    {
        const X11Client::WindowId controls = openFromMenu(1, QStringLiteral("commandes"));
        QVERIFY(controls);
        const QRect place = x11_.rootGeometry(controls);
        x11_.requestMinimise(controls);
        QVERIFY2(WaitFor([&] { return x11_.wmState(controls) == X11Client::IconicState; }, 3000),
                 "the window manager did not minimise \"commandes\"");
        QVERIFY(!x11_.isViewable(controls));
        // Minimised stays minimised until the menu asks again.
        QTest::qSleep(300);
        QCOMPARE(x11_.wmState(controls), X11Client::IconicState);

        // The same id has to come back: the menu restores the existing window and does not make a
        // second one. openFromMenu() counts viewable windows only, so it waits until the window
        // shows again.
        QCOMPARE(openFromMenu(1, QStringLiteral("commandes")), controls);
        QVERIFY(WaitFor([&] { return x11_.wmState(controls) == X11Client::NormalState; }, 3000));
        QVERIFY(!x11_.atomNames(controls, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_HIDDEN")));
        QVERIFY2(WaitFor([&] { return isActive(controls); }, 3000),
                 "\"commandes\" came back but is not the active window");
        // In its place, once the window manager's animation is over.
        QVERIFY2(WaitFor([&] { return x11_.rootGeometry(controls) == place; }, 3000),
                 "\"commandes\" came back elsewhere");
    }

    void infoWindowsOutliveGameWindow()
    {
        const X11Client::WindowId controls = openFromMenu(1, QStringLiteral("commandes"));
        QVERIFY(controls);
        const X11Client::WindowId about = openFromMenu(2, QStringLiteral("A propos"));
        QVERIFY(about);

        x11_.requestClose(gameWindow_);
        // isViewable() is false for an unmapped window and for a destroyed one, so either way of
        // closing counts.
        QVERIFY2(WaitFor([&] { return !x11_.isViewable(gameWindow_); }, 3000),
                 "the game window did not close");
        // A timeout is the wanted result here: false after 500 ms means that the program still
        // runs.
        QVERIFY2(!game_.process().waitForFinished(500), "the program ended with two windows open");
        QVERIFY(x11_.isViewable(controls));
        QVERIFY(x11_.isViewable(about));

        x11_.requestClose(controls);
        QVERIFY2(WaitFor([&] { return !x11_.isViewable(controls); }, 3000),
                 "the controls-help window did not close");
        QVERIFY2(!game_.process().waitForFinished(500), "the program ended with the about window open");
        QVERIFY(x11_.isViewable(about));

        x11_.requestClose(about);
        QVERIFY2(game_.process().waitForFinished(5000), "the program runs on without a window");
        // A crash ends the program as well, so the manner of its end is checked apart.
        QCOMPARE(game_.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(game_.process().exitCode(), 0);
    }

    void closingOnlyWindowEndsProgram()
    {
        x11_.requestClose(gameWindow_);
        QVERIFY2(game_.process().waitForFinished(5000), "the program runs on without a window");
        QCOMPARE(game_.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(game_.process().exitCode(), 0);
    }

private:
    QRect playFieldOnScreen()
    {
        const QRect client = x11_.rootGeometry(gameWindow_);
        // The play field sits at the bottom of the client area. QRect's bottom() is the last row
        // inside, hence the + 1: a client 550 high at top 100 has bottom 649, and the field starts
        // at 650 - 524 = 126.
        return QRect(client.left(), client.bottom() + 1 - PlayField::Height, PlayField::Width,
                     PlayField::Height);
    }

    // A window id of an ended game may come again, and the window manager
    // may still name it active: the keyboard focus must be there too.
    bool isActive(X11Client::WindowId window)
    {
        return x11_.activeWindow() == window && x11_.inputFocus() == window;
    }

    PlayField shot() { return PlayField(x11_.grab(playFieldOnScreen())); }

    // Clicks the menu's title, walks down to an item with the keyboard and
    // chooses it; returns the window that opens with that caption.
    X11Client::WindowId openFromMenu(int itemsDown, const QString& caption)
    {
        const QRect client = x11_.rootGeometry(gameWindow_);
        // Whatever height exceeds the play field is the menu bar; half of it aims the click at the
        // bar's middle, 20 pixels from the left edge.
        const int menuBarHeight = client.height() - PlayField::Height;
        // Each failure in this method logs its reason and returns 0, which no X window has as its
        // id.
        if (!input_.click(client.topLeft() + QPoint(20, menuBarHeight / 2))) {
            qWarning("%s", qPrintable(input_.error()));
            return 0;
        }
        // Keys sent before the menu is up would go to the game itself, so a popup has to be on the
        // screen first.
        if (!WaitFor([&] { return !x11_.viewablePopups().empty(); }, 3000)) {
            qWarning("the menu did not drop down");
            return 0;
        }
        // An itemsDown of 2 gives Down, Down, Return.
        QStringList keys(itemsDown, QStringLiteral("Down"));
        keys.append(QStringLiteral("Return"));
        if (!input_.keys(keys)) {
            qWarning("%s", qPrintable(input_.error()));
            return 0;
        }
        std::vector<X11Client::WindowId> windows;
        // Exactly one: a second viewable window with the same caption keeps the condition false
        // and ends in the timeout.
        if (!WaitFor([&] { return (windows = x11_.viewableWindowsNamed(caption)).size() == 1; }, 3000)) {
            qWarning("no window \"%s\" opened", qPrintable(caption));
            return 0;
        }
        return windows.front();
    }

    QString display_;
    X11Client x11_;
    UserInput input_;
    GameProcess game_;
    X11Client::WindowId gameWindow_ = 0;
};

int main(int argc, char* argv[])
{
    // Declared first and so destroyed last: the test's connection and game are gone before the
    // server is stopped.
    VirtualDisplay display;
    if (!display.start()) {
        // A machine without Xvfb or openbox says nothing about the game, so ctest is told to skip
        // and not to fail.
        std::printf("SKIP: no virtual desktop for the desktop test: %s\n",
                    qPrintable(display.failure()));
        return SkipStatus;
    }
    QCoreApplication application(argc, argv);
    DesktopTest test(display.name());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
