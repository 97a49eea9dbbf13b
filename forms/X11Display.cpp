/*
 * Finds out in the background whether the X server that DISPLAY names takes a connection. The
 * constructor starts two detached threads, one that connects and one that limits the wait to five
 * seconds. Both share a mutex-guarded Attempt with problem(), which waits for the result and puts
 * it into words. The destructor closes the connection, or leaves that to the connecting thread if
 * it is still busy.
 */
#include "X11Display.h"

#include <xcb/xcb.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace forms {

namespace {

// A server that takes the connection but never sends its set-up would hold
// xcb_connect, and Qt's start with it, for ever.
constexpr std::chrono::seconds AnswerWait(5);

QString NoAnswerText(const QString& name) { return QStringLiteral("display \"%1\" does not answer").arg(name); }

} // namespace

// Shared with the threads that connect and that watch the time, which may
// outlive the probe.
struct X11DisplayProbe::Attempt
{
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    bool abandoned = false;
    int error = 0;
    xcb_connection_t* connection = nullptr;
};

X11DisplayProbe::X11DisplayProbe(NoAnswer noAnswer)
{
    const QByteArray display = qgetenv("DISPLAY");
    // No thread starts here; problem() and the destructor recognise this case by the null
    // attempt_.
    if (display.isEmpty())
        return;
    name_ = QString::fromLocal8Bit(display);
    attempt_ = std::make_shared<Attempt>();

    std::thread([attempt = attempt_, display] {
        int screen = 0;
        xcb_connection_t* connection = xcb_connect(display.constData(), &screen);
        int error = xcb_connection_has_error(connection);
        // DISPLAY ":0.1" asks for screen 1: with one root, 1 >= 1 makes it invalid. The set-up may
        // be read only on a connection without error.
        if (!error && screen >= xcb_setup_roots_length(xcb_get_setup(connection)))
            error = XCB_CONN_CLOSED_INVALID_SCREEN;
        const std::lock_guard lock(attempt->mutex);
        // The probe went while xcb_connect was still running, so only this thread can close the
        // connection.
        if (attempt->abandoned) {
            xcb_disconnect(connection);
            return;
        }
        // Stored even after an error: xcb_connect returns an object then too, which the destructor
        // has to release.
        attempt->connection = connection;
        attempt->error = error;
        attempt->done = true;
        attempt->changed.notify_all();
    }).detach();

    std::thread([attempt = attempt_, noAnswer, name = name_] {
        std::unique_lock lock(attempt->mutex);
        if (attempt->changed.wait_for(lock, AnswerWait, [&] { return attempt->done || attempt->abandoned; }))
            return;
        // The callback runs without the mutex, which the connecting thread and the destructor also
        // take.
        lock.unlock();
        noAnswer(NoAnswerText(name));
    }).detach();
}

X11DisplayProbe::~X11DisplayProbe()
{
    if (!attempt_)
        return;
    const std::lock_guard lock(attempt_->mutex);
    if (attempt_->connection)
        xcb_disconnect(attempt_->connection);
    attempt_->connection = nullptr;
    // Ends the watcher's wait without a report, and tells a late connecting thread to clean up.
    attempt_->abandoned = true;
    attempt_->changed.notify_all();
}

QString X11DisplayProbe::problem()
{
    if (!attempt_)
        return QStringLiteral("DISPLAY is not set");
    std::unique_lock lock(attempt_->mutex);
    // The watching thread ends the program first where no answer comes.
    if (!attempt_->changed.wait_for(lock, AnswerWait * 2, [&] { return attempt_->done; }))
        return NoAnswerText(name_);
    switch (attempt_->error) {
    case 0:
        return {};
    case XCB_CONN_CLOSED_PARSE_ERR:
        return QStringLiteral("DISPLAY \"%1\" is not a display name").arg(name_);
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return QStringLiteral("display \"%1\" has no such screen").arg(name_);
    default:
        return QStringLiteral("cannot connect to DISPLAY \"%1\"").arg(name_);
    }
}

} // namespace forms
