#include "TaskBar.h"

#include <QWidget>

#ifdef GOBLUX_HAVE_XCB
#include "X11Properties.h"
#endif

namespace forms {

void MarkSkipTaskBar(QWidget* topLevel)
{
#ifdef GOBLUX_HAVE_XCB
    xcb_connection_t* connection = x11::Connection();
    if (!connection)
        return;
    // Qt merges what it finds in _NET_WM_STATE of an unmapped window with its
    // own states when it maps the window, so a mark set now stays.
    const auto window = static_cast<xcb_window_t>(topLevel->winId());
    const xcb_atom_t state = x11::Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskBar = x11::Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskBar == XCB_ATOM_NONE ||
        x11::HasAtom(connection, window, state, skipTaskBar))
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskBar);
    xcb_flush(connection);
#else
    Q_UNUSED(topLevel);
#endif
}

} // namespace forms
