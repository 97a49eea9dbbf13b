#pragma once

#include <QMargins>

class QWidget;

namespace forms {

// The decoration that the window manager will put around a top-level window
// that is not mapped yet. On X11 the window manager is asked for it
// (_NET_REQUEST_FRAME_EXTENTS) and its answer awaited for at most `waitMs`;
// elsewhere, or without an answer, it is what the platform knows by then.
QMargins FrameExtentsBeforeMap(QWidget* topLevel, int waitMs);

} // namespace forms
