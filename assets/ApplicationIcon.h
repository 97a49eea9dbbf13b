#pragma once

#include <QIcon>

namespace assets {

// The application icon in all its sizes, as drawn at build time and compiled
// into the program: the window manager picks a size. Needs a QGuiApplication.
QIcon ApplicationIcon();

} // namespace assets
