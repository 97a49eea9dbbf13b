// The shipped game on X screens unlike the usual desktop: one smaller than
// the game window, and one of too few colours to paint it.

#include "GameProcess.h"
#include "PlayField.h"
#include "UserInput.h"
#include "VirtualDisplay.h"
#include "WaitFor.h"
#include "X11Client.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QtTest>

#include <cstdio>

namespace {

constexpr int SkipStatus = 77;

} // namespace

class SmallScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void menuInReachOnSmallScreen()
    {
        // Declared first and so destroyed last: the input, the game and the X connection all go
        // before the display they use.
        VirtualDisplay display(QSize(640, 480));
        QVERIFY2(display.start(), qPrintable(display.failure()));
        X11Client x11(display.name());
        QVERIFY(x11.isConnected());
        GameProcess game;
        QVERIFY2(game.start(display.name(), x11), qPrintable(game.error()));

        const QRect client = x11.rootGeometry(game.window());
        // Grows the client area by the window manager's borders: a client at (5, 25) with 5 pixels
        // of border on the left and 25 on top has its frame at (0, 0).
        const QRect frame = client.marginsAdded(x11.frameExtents(game.window()));
        const QRect area = x11.workArea();
        // Only the corner is tested, because a window larger than the screen can never lie wholly
        // inside it.
        QVERIFY2(area.contains(frame.topLeft()),
                 qPrintable(QStringLiteral("frame's top-left at %1,%2, off the screen")
                                .arg(frame.x())
                                .arg(frame.y())));

        UserInput input(display.name());
        // What the client area has beyond the play field is the menu bar; if that is 22 pixels,
        // the click lands 11 below the client's top.
        const int menuBarHeight = client.height() - PlayField::Height;
        QVERIFY2(input.click(client.topLeft() + QPoint(20, menuBarHeight / 2)), qPrintable(input.error()));
        // The drop-down opens in another process some time after the click, so its appearance is
        // polled for.
        QVERIFY2(WaitFor([&] { return !x11.viewablePopups().empty(); }, 3000),
                 "a click on \"menu\" opened no drop-down");
    }

    void fewColoursEndWithOneLine()
    {
        // The second argument is the colour depth that the expected line names.
        VirtualDisplay display(QSize(640, 480), 8);
        QVERIFY2(display.start(), qPrintable(display.failure()));
        QProcess game;
        game.setProcessEnvironment(GameProcess::EnvironmentFor(display.name()));
        game.start(QStringLiteral(GOBLUX_EXECUTABLE), {});
        QVERIFY2(game.waitForFinished(5000), "the game runs on an 8-bit screen");
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(game.readAllStandardError()),
                 QStringLiteral("goblux: cannot open a window: the screen has 8 bits of colour, fewer than 15\n"));
    }
};

int main(int argc, char* argv[])
{
    // Where no virtual desktop can start at all, there is nothing to test.
    VirtualDisplay probe;
    if (!probe.start()) {
        std::printf("SKIP: no virtual desktop for the screen tests: %s\n",
                    qPrintable(probe.failure()));
        // Returned before any test runs, so a machine without a virtual desktop reports neither a
        // pass nor a failed test.
        return SkipStatus;
    }
    probe.stop();
    QCoreApplication application(argc, argv);
    SmallScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreens.moc"
