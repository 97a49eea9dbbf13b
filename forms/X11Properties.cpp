/*
 * Wraps the xcb requests for atoms and window properties as plain blocking calls: each sends a
 * request, waits for its reply, copies out the result and frees the reply. A failed request comes
 * back as a none value or an empty list, not as an error. HasAtom searches what Cardinals reads,
 * and WindowManagerSupports builds on Atom and HasAtom.
 */
#include "X11Properties.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <cstring>

namespace forms::x11 {

xcb_connection_t* Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_query_tree_reply_t* reply =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    const xcb_window_t root = reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
    // The caller owns an xcb reply; free also accepts the null of a failed request.
    std::free(reply);
    return root;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // The 0 makes the server create an atom it does not know yet, so XCB_ATOM_NONE here means that
    // the request failed.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

std::vector<uint32_t> Cardinals(xcb_connection_t* connection, xcb_window_t window,
                                xcb_atom_t property, xcb_atom_t type)
{
    // Reads from offset 0 without deleting the property. The length counts 32-bit units, so at
    // most 1024 items arrive.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, type, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<uint32_t> values;
    // An absent property has format 0, and one of another type reports its own type; both leave
    // the list empty.
    if (reply && reply->format == 32 && reply->type == type) {
        const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes: three atoms take 12, and 12 / 4 gives 3 items.
        values.assign(items, items + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

bool HasAtom(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
             xcb_atom_t value)
{
    for (uint32_t atom : Cardinals(connection, window, property, XCB_ATOM_ATOM))
        if (atom == value)
            return true;
    return false;
}

bool WindowManagerSupports(xcb_connection_t* connection, xcb_window_t root, const char* name)
{
    const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
    const xcb_atom_t protocol = Atom(connection, name);
    return supported != XCB_ATOM_NONE && protocol != XCB_ATOM_NONE &&
           HasAtom(connection, root, supported, protocol);
}

} // namespace forms::x11
