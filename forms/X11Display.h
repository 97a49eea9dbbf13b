#pragma once

#include <QString>

namespace forms {

// Why the X display that DISPLAY names cannot be reached, in a few words
// ("DISPLAY is not set"); empty when it can. Only X11 builds have it.
QString X11DisplayProblem();

} // namespace forms
