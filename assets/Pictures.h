#pragma once

#include <QImage>

namespace assets {

// The distinct pictures of the game window.
enum class Picture {
    Window,       // 1 x 1 black, the window's own picture
    EaterRight,   // 41 x 41, mouth right
    EaterDown,    // the same turned 90 degrees clockwise
    EaterLeft,    // turned 180 degrees
    EaterUp,      // turned 90 degrees anticlockwise
    Chaser,       // 40 x 45
    Dot,          // 10 x 10
    Bracket,      // 300 x 300 wall
    Bar,          // 129 x 52 wall
    Arch,         // 113 x 170 wall
    SquareEndBar, // 104 x 61 wall
    HookedU,      // 340 x 198 wall
    Tee,          // 78 x 250 wall
};

// All drawn together on first use and kept for the life of the program;
// 24-bit RGB, no alpha.
const QImage& GamePicture(Picture picture);

} // namespace assets
