#pragma once

// Reading and writing the X11 properties of the program's windows, on the
// connection Qt's xcb platform holds. Only built where xcb is at hand.

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace forms::x11 {

// Qt's connection to the X server, or null where the program does not run
// on X11 (the offscreen platform has the X11 interface too, but no
// connection).
xcb_connection_t* Connection();
// The root window of the screen a window is on.
xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window);

xcb_atom_t Atom(xcb_connection_t* connection, const char* name);
// Whether an atom-list property such as _NET_WM_STATE holds an atom.
bool HasAtom(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
             xcb_atom_t value);
// A property of 32-bit items of a type; empty when the window has none.
std::vector<uint32_t> Cardinals(xcb_connection_t* connection, xcb_window_t window,
                                xcb_atom_t property, xcb_atom_t type);
// Whether the window manager says it supports a protocol (_NET_SUPPORTED).
bool WindowManagerSupports(xcb_connection_t* connection, xcb_window_t root, const char* name);

} // namespace forms::x11
