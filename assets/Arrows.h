#pragma once

#include <QImage>

namespace assets {

// The pictures of the controls-help window, all on a background of grey 222.
enum class ArrowPicture {
    Up,         // 40 x 40, a black up arrow with soft edges
    Left,       // the up arrow turned a quarter turn anticlockwise, 2 px lower
    Down,       // turned a half turn, 2 px further left
    Right,      // turned a quarter turn clockwise, 2 px left and 2 px lower
    HardUp,     // 45 x 45, a hard-edged up arrow: black and the grey only
    HelpWindow, // 45 x 45, the hard arrow 2 px further left and 3 px lower
};

// The grey behind every arrow.
inline constexpr int ArrowBackgroundGrey = 222;

// Drawn on first use and kept for the life of the program; 24-bit RGB.
const QImage& Arrow(ArrowPicture picture);

} // namespace assets
