#pragma once

#include "X11Client.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRect>
#include <QString>

// The shipped game started on a display as a user starts it, seen through
// its one window once the window manager shows it.
class GameProcess
{
public:
    GameProcess() = default;
    ~GameProcess() { stop(); }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // What the game is started with: the display, through X11.
    static QProcessEnvironment EnvironmentFor(const QString& display);

    // Starts the game and waits until its window is mapped; on failure,
    // error() says why.
    bool start(const QString& display, X11Client& x11);
    void stop();

    X11Client::WindowId window() const { return window_; }
    // The window's client area when it was first seen.
    QRect firstGeometry() const { return firstGeometry_; }
    qint64 sinceStart() const { return sinceStart_.elapsed(); }
    QProcess& process() { return process_; }
    QString error() const { return error_; }

private:
    QProcess process_;
    QElapsedTimer sinceStart_;
    X11Client::WindowId window_ = 0;
    QRect firstGeometry_;
    QString error_;
};
