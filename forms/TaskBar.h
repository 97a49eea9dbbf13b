#pragma once

class QWidget;

namespace forms {

// Keeps a top-level window out of the task bar. Call it on the window before
// every show: a window manager drops the mark when a window is hidden. Only
// X11 offers this; elsewhere it does nothing.
void MarkSkipTaskBar(QWidget* topLevel);

} // namespace forms
