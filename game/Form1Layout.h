/*
 * Holds the game window's layout as compile-time tables and checks them while compiling. An
 * element is known by its index in Elements: IndexOf turns a name into that index, Dots stores
 * such indexes, and Form1 builds its objects in the same order so that the indexes fit them too.
 * The assertions guard what the lookups and Form1's unchecked casts rely on.
 */
#pragma once

#include "assets/Pictures.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// The game window's visible elements as stored, in stacking order: the first
// is drawn in front of all others. Rectangles in twips of the client area.
namespace form1 {

// Two places turn a kind into a class and must agree: ElementClass in Form1.h and the switch in
// BuildElements. A new kind needs both, since ElementClass takes whatever is neither PictureBox
// nor Image for a label.
enum class Kind { PictureBox, Image, Label };

struct StoredElement
{
    std::string_view name;
    Kind kind;
    // In twips, 15 to the pixel. left may be negative: Image1 at -210 starts 14 pixels outside the
    // client area.
    int left, top, width, height;
    assets::Picture picture; // unused for the label
};

using assets::Picture;
// Moving a row changes what covers what. Image1 spans -210 to 4290 across and 630 to 5130 down, so
// a dot such as Image9 at (370, 2230) lies inside its rectangle and must come earlier to be drawn
// over it. The places of Picture1 to Picture5 hold only until LoadGame sets others.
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

// The place in Elements of the element called `name`. It runs only while
// compiling, so a name that is not in the table does not build.
consteval std::size_t IndexOf(std::string_view name)
{
    for (std::size_t index = 0; index < Elements.size(); ++index)
        if (Elements[index].name == name)
            return index;
    // A throw can't be part of a constant expression, so reaching it stops the build; nothing is
    // thrown at run time.
    throw "form1::Elements has no element of that name";
}

// IndexOf returns the first match, so with a repeated name the later element could not be reached,
// and a reference or dot would silently get the earlier one.
static_assert(
    [] {
        for (std::size_t first = 0; first < Elements.size(); ++first)
            for (std::size_t second = first + 1; second < Elements.size(); ++second)
                if (Elements[first].name == Elements[second].name)
                    return false;
        return true;
    }(),
    "every element has a name of its own");

// The client area, in twips.
inline constexpr int ClientWidth = 11430;
// The client area is 762 by 524 pixels. Label2 reaches down to 7170 + 765 = 7935, so its lowest 75
// twips fall outside.
inline constexpr int ClientHeight = 7860;

// The dots in the order in which the dot tick tests them, each with the cell
// it belongs to.
struct DotCell
{
    std::size_t element; // in Elements
    // The corner of the maze cell, not the place of the picture, and top comes first here, unlike
    // in StoredElement. Image4 is drawn at left 990, top 330, but belongs to the cell at top 50,
    // left 670, which is row 0, column 1.
    int top, left;
};

// They run along row 0 from column 1 to 4, down column 0 to row 8 (50 + 8 * 620 = 5010), along row
// 8 to column 3, then down to row 10 and along it to column 3. The start cell (50, 50) has no dot.
inline constexpr std::array<DotCell, 20> Dots = {{
    {IndexOf("Image4"), 50, 670},     {IndexOf("Image3"), 50, 1290},
    {IndexOf("Image5"), 50, 1910},    {IndexOf("Image7"), 50, 2530},
    {IndexOf("Image6"), 670, 50},     {IndexOf("Image8"), 1290, 50},
    {IndexOf("Image9"), 1910, 50},    {IndexOf("Image10"), 2530, 50},
    {IndexOf("Image11"), 3150, 50},   {IndexOf("Image12"), 3770, 50},
    {IndexOf("Image13"), 4390, 50},   {IndexOf("Image14"), 5010, 50},
    {IndexOf("Image15"), 5010, 670},  {IndexOf("Image16"), 5010, 1290},
    {IndexOf("Image17"), 5010, 1910}, {IndexOf("Image21"), 5630, 50},
    {IndexOf("Image22"), 6250, 50},   {IndexOf("Image23"), 6250, 670},
    {IndexOf("Image24"), 6250, 1290}, {IndexOf("Image25"), 6250, 1910},
}};

// Form1's constructor casts each of these elements to forms::Image without a check of its own. The
// cell positions are not covered by this assertion.
static_assert(std::ranges::all_of(Dots,
                                  [](const DotCell& dot) {
                                      return Elements[dot.element].kind == Kind::Image &&
                                             Elements[dot.element].picture == Picture::Dot;
                                  }),
              "every dot the tick tests is a dot image");

} // namespace form1
