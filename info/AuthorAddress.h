#pragma once

#include <QString>

// The author's web address, shown in the game window's caption and in the
// about window. A reserved name: it leads nowhere.
inline QString AuthorWebAddress() { return QStringLiteral("https://goblux.test/"); }
