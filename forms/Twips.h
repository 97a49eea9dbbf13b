#pragma once

#include <QRect>

namespace forms {

// Every layout number of the game is in twips; the screen is drawn at 15 twips
// to the pixel. This is the only place that converts between the two.
inline constexpr int TwipsPerPixel = 15;

// Rounds to the nearest pixel.
int TwipsToPixels(double twips);

// A rectangle given in twips (left, top, width, height) as pixels. Position
// and size are rounded each on its own, so that a 620-twip sprite box is
// always 41 pixels wide wherever it stands.
QRect TwipsRect(double left, double top, double width, double height);

} // namespace forms
