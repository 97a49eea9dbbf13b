#pragma once

#include <QApplication>

#include <memory>

namespace forms {

// Opens the window system: the program's QApplication. Where no window can
// open (no display, a platform that cannot start, a screen of too few
// colours) it prints one line on stderr, "<program>: cannot open a window:
// <cause>", and ends the program with status 1.
std::unique_ptr<QApplication> OpenWindowSystem(int& argc, char** argv, const char* program);

} // namespace forms
