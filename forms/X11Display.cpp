#include "X11Display.h"

#include <xcb/xcb.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace forms {

namespace {

// A server that takes the connection but never sends its set-up would hold
// xcb_connect, and Qt after it, for ever.
constexpr std::chrono::seconds AnswerWait(5);

constexpr int NoAnswer = -1;

// xcb's error of a connection to `display`, NoAnswer where the server did
// not answer in time.
int ConnectionError(const QByteArray& display)
{
    struct Attempt
    {
        std::mutex mutex;
        std::condition_variable answered;
        bool done = false;
        int error = 0;
    };
    const auto attempt = std::make_shared<Attempt>();
    std::thread([attempt, display] {
        int screen = 0;
        xcb_connection_t* connection = xcb_connect(display.constData(), &screen);
        int error = xcb_connection_has_error(connection);
        if (!error && screen >= xcb_setup_roots_length(xcb_get_setup(connection)))
            error = XCB_CONN_CLOSED_INVALID_SCREEN;
        xcb_disconnect(connection);
        const std::lock_guard lock(attempt->mutex);
        attempt->error = error;
        attempt->done = true;
        attempt->answered.notify_one();
    }).detach();
    std::unique_lock lock(attempt->mutex);
    if (!attempt->answered.wait_for(lock, AnswerWait, [&] { return attempt->done; }))
        return NoAnswer; // the thread stays blocked; the program ends at once
    return attempt->error;
}

} // namespace

QString X11DisplayProblem()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("DISPLAY is not set");
    const QString name = QString::fromLocal8Bit(display);
    switch (ConnectionError(display)) {
    case 0:
        return {};
    case NoAnswer:
        return QStringLiteral("display \"%1\" does not answer").arg(name);
    case XCB_CONN_CLOSED_PARSE_ERR:
        return QStringLiteral("DISPLAY \"%1\" is not a display name").arg(name);
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return QStringLiteral("display \"%1\" has no such screen").arg(name);
    default:
        return QStringLiteral("cannot connect to DISPLAY \"%1\"").arg(name);
    }
}

} // namespace forms
