/*
 * Marks a window for the task bar by adding an atom to its X11 state property before it is shown.
 * The names are first turned into atoms, then the property is read, and the mark is appended only
 * if absent. Without an X11 connection, or if an atom can't be had, the window is left as it is.
 */
#include "TaskBar.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef GOBLUX_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace forms {

#ifdef GOBLUX_HAVE_XCB
namespace {

// Creates the atom if the server doesn't know it yet; gives XCB_ATOM_NONE when the request fails.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

bool HasAtom(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
             xcb_atom_t value)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    bool found = false;
    // A property that isn't set comes back with format 0 and counts as not found.
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The length is in bytes: 8 bytes hold 2 atoms.
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count && !found; ++i)
            found = atoms[i] == value;
    }
    // xcb replies belong to the caller; free() accepts the null of a failed request.
    std::free(reply);
    return found;
}

} // namespace
#endif

void MarkSkipTaskBar(QWidget* topLevel)
{
#ifdef GOBLUX_HAVE_XCB
    // The offscreen platform has the X11 interface too, but no connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // Qt merges what it finds in _NET_WM_STATE of an unmapped window with its
    // own states when it maps the window, so a mark set now stays.
    const auto window = static_cast<xcb_window_t>(topLevel->winId());
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskBar = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskBar == XCB_ATOM_NONE ||
        HasAtom(connection, window, state, skipTaskBar))
        return;
    // Appending keeps the states already set, and the check above stops repeated shows from piling
    // up duplicates.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskBar);
    // xcb buffers requests, so this sends the change now.
    xcb_flush(connection);
#else
    Q_UNUSED(topLevel);
#endif
}

} // namespace forms
