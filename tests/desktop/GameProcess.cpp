/*
 * Runs the game as a child process on a given X display and finds its window for the tests. start
 * ends any earlier run first, and window_ stays 0 until a start has fully succeeded.
 */
#include "GameProcess.h"

#include "WaitFor.h"

#include <csignal>
#include <sys/prctl.h>

QProcessEnvironment GameProcess::EnvironmentFor(const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Leaves the child only the X display it was given, even when the tests run in a Wayland
    // session.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

bool GameProcess::start(const QString& display, X11Client& x11)
{
    stop();
    process_.setProcessEnvironment(EnvironmentFor(display));
    // The game dies with the test, whatever ends the test.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start(QStringLiteral(GOBLUX_EXECUTABLE), {});
    sinceStart_.start();
    if (!process_.waitForStarted(10000)) {
        error_ = process_.errorString();
        return false;
    }
    std::vector<X11Client::WindowId> windows;
    // The wait also ends when the process exits, so an early crash doesn't cost the full 15
    // seconds. mapped can thus be true with no window, which is why the count is tested as well.
    const bool mapped = WaitFor(
        [&] {
            windows = x11.viewableWindowsOf(process_.processId());
            return !windows.empty() || process_.state() != QProcess::Running;
        },
        15000);
    if (!mapped || windows.size() != 1) {
        error_ = QStringLiteral("no game window mapped: %1")
                     .arg(QString::fromLocal8Bit(process_.readAllStandardError()));
        return false;
    }
    window_ = windows.front();
    firstGeometry_ = x11.rootGeometry(window_);
    return true;
}

void GameProcess::stop()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        // Waits for the killed process to be gone, so that start can use process_ again.
        process_.waitForFinished(5000);
    }
    window_ = 0;
}
