#pragma once

#include <QFont>

namespace forms {

// The font of every window's text where the window sets none: a small sans
// serif with the metrics the windows' labels were laid out for, so that
// their captions fit their boxes.
QFont DefaultFont();

} // namespace forms
