/*
 * Holds the game window's layout as compile-time tables. Form1 turns each row of Elements into a
 * live object in the same order, then uses Dots to pair twenty of those images with the maze cells
 * where they are eaten. Names are the link between the tables and Form1's references, so renaming
 * a row without its lookup makes the constructor throw.
 */
#pragma once

#include "assets/Pictures.h"

#include <array>
#include <string_view>

// The game window's visible elements as stored, in stacking order: the first
// is drawn in front of all others. Rectangles in twips of the client area.
namespace form1 {

// Selects the class that Form1 creates for a row; its typed lookups by name must agree with it.
enum class Kind { PictureBox, Image, Label };

struct StoredElement
{
    std::string_view name;
    Kind kind;
    // Left comes before top here, while DotCell puts top first.
    int left, top, width, height;
    assets::Picture picture; // unused for the label
};

using assets::Picture;
// Names must be unique, since a lookup stops at the first match. The places of Picture1 to
// Picture5 are overwritten when the game loads.
inline constexpr std::array<StoredElement, 33> Elements = {{
    {"Picture4", Kind::PictureBox, 5970, 90, 620, 620, Picture::EaterUp},
    {"Picture3", Kind::PictureBox, 4710, 180, 620, 620, Picture::EaterLeft},
    {"Picture1", Kind::PictureBox, 150, 120, 620, 620, Picture::EaterRight},
    {"Picture2", Kind::PictureBox, 3600, 240, 620, 620, Picture::EaterDown},
    {"Picture5", Kind::PictureBox, 3690, 3180, 585, 645, Picture::Chaser},
    {"Image27", Kind::Image, 6660, 2955, 1170, 3750, Picture::Tee},
    {"Image26", Kind::Image, 4320, 630, 5100, 2970, Picture::HookedU},
    {"Image25", Kind::Image, 2230, 6565, 150, 150, Picture::Dot},
    {"Image24", Kind::Image, 1610, 6565, 150, 150, Picture::Dot},
    {"Image23", Kind::Image, 990, 6565, 150, 150, Picture::Dot},
    {"Image22", Kind::Image, 370, 6565, 150, 150, Picture::Dot},
    {"Image21", Kind::Image, 375, 5945, 150, 150, Picture::Dot},
    {"Image20", Kind::Image, 2910, 5460, 1560, 915, Picture::SquareEndBar},
    {"Image19", Kind::Image, 4440, 3870, 1695, 2550, Picture::Arch},
    {"Image18", Kind::Image, 2640, 2490, 1935, 780, Picture::Bar},
    {"Label2", Kind::Label, 0, 7170, 11445, 765, Picture::Window},
    {"Image17", Kind::Image, 2230, 5325, 150, 150, Picture::Dot},
    {"Image16", Kind::Image, 1610, 5325, 150, 150, Picture::Dot},
    {"Image15", Kind::Image, 990, 5325, 150, 150, Picture::Dot},
    {"Image14", Kind::Image, 370, 5325, 150, 150, Picture::Dot},
    {"Image13", Kind::Image, 370, 4710, 150, 150, Picture::Dot},
    {"Image12", Kind::Image, 370, 4095, 150, 150, Picture::Dot},
    {"Image11", Kind::Image, 375, 3465, 150, 150, Picture::Dot},
    {"Image10", Kind::Image, 370, 2850, 150, 150, Picture::Dot},
    {"Image9", Kind::Image, 370, 2230, 150, 150, Picture::Dot},
    {"Image8", Kind::Image, 370, 1610, 150, 150, Picture::Dot},
    {"Image7", Kind::Image, 2850, 330, 150, 150, Picture::Dot},
    {"Image6", Kind::Image, 370, 990, 150, 150, Picture::Dot},
    {"Image5", Kind::Image, 2230, 330, 150, 150, Picture::Dot},
    {"Image3", Kind::Image, 1610, 330, 150, 150, Picture::Dot},
    {"Image4", Kind::Image, 990, 330, 150, 150, Picture::Dot},
    {"Image2", Kind::Image, 690, 5580, 1935, 780, Picture::Bar},
    {"Image1", Kind::Image, -210, 630, 4500, 4500, Picture::Bracket},
}};

// The client area, in twips.
inline constexpr int ClientWidth = 11430;
// Label2 reaches past this area: 7170 + 765 = 7935 in height and 11445 in width.
inline constexpr int ClientHeight = 7860;

// The dots in the order in which the dot tick tests them, each with the cell
// it belongs to.
struct DotCell
{
    // The cell is stored separately because the image sits inside it: Image4 is drawn at left 990,
    // top 330, but is eaten at left 670, top 50.
    std::string_view image;
    int top, left;
};

// Each coordinate must be 50 + 620 * n to be reachable by the player; 6250, for example, is row
// 10.
inline constexpr std::array<DotCell, 20> Dots = {{
    {"Image4", 50, 670},    {"Image3", 50, 1290},   {"Image5", 50, 1910},
    {"Image7", 50, 2530},   {"Image6", 670, 50},    {"Image8", 1290, 50},
    {"Image9", 1910, 50},   {"Image10", 2530, 50},  {"Image11", 3150, 50},
    {"Image12", 3770, 50},  {"Image13", 4390, 50},  {"Image14", 5010, 50},
    {"Image15", 5010, 670}, {"Image16", 5010, 1290}, {"Image17", 5010, 1910},
    {"Image21", 5630, 50},  {"Image22", 6250, 50},  {"Image23", 6250, 670},
    {"Image24", 6250, 1290}, {"Image25", 6250, 1910},
}};

} // namespace form1
