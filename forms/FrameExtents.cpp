/*
 * Finds a window's decoration margins before it is mapped. In XCB builds it sends a request to the
 * root window, then polls the window's property until four values arrive or the wait runs out.
 * Without a connection, window manager support or a timely answer, it falls back to the margins Qt
 * reports.
 */
#include "FrameExtents.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

#ifdef GOBLUX_HAVE_XCB
#include "X11Properties.h"

#include <optional>
#endif

namespace forms {

#ifdef GOBLUX_HAVE_XCB
namespace {

std::optional<QMargins> AskWindowManager(xcb_connection_t* connection, xcb_window_t window,
                                         int waitMs)
{
    const xcb_window_t root = x11::RootOf(connection, window);
    const xcb_atom_t extents = x11::Atom(connection, "_NET_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || extents == XCB_ATOM_NONE ||
        !x11::WindowManagerSupports(connection, root, "_NET_REQUEST_FRAME_EXTENTS"))
        return std::nullopt;

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = x11::Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // A window manager selects these substructure events on the root, so the message goes there
    // although it names our window.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);

    // Qt reads the connection's events itself: watch the property instead.
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        // QMargins takes left, top, right, bottom, so the middle values swap: 4, 5, 24, 6 becomes
        // QMargins(4, 24, 5, 6).
        const std::vector<uint32_t> frame =
            x11::Cardinals(connection, window, extents, XCB_ATOM_CARDINAL);
        // left, right, top, bottom
        if (frame.size() == 4)
            return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
        // Checked after the read, so even a wait of 0 looks at the property once.
        if (deadline.hasExpired())
            return std::nullopt;
        // The answer comes within a fraction of a millisecond of the request.
        QThread::usleep(250);
    }
}

} // namespace
#endif

QMargins FrameExtentsBeforeMap(QWidget* topLevel, int waitMs)
{
    // Forces the native window to exist; windowHandle() below would otherwise be null.
    topLevel->winId();
#ifdef GOBLUX_HAVE_XCB
    if (xcb_connection_t* connection = x11::Connection()) {
        const auto window = static_cast<xcb_window_t>(topLevel->winId());
        if (const std::optional<QMargins> margins = AskWindowManager(connection, window, waitMs))
            return *margins;
    }
#else
    Q_UNUSED(waitMs);
#endif
    return topLevel->windowHandle()->frameMargins();
}

} // namespace forms
