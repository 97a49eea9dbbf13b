#include "Arrows.h"

#include "Coverage.h"

#include <QPolygonF>

#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace assets {

namespace {

const QColor Background(ArrowBackgroundGrey, ArrowBackgroundGrey, ArrowBackgroundGrey);

QImage Blank(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Background);
    return image;
}

// The soft arrow is an outline whose grey at each pixel is how much of a
// square 1.5 pixels wide about the pixel's centre it covers: wider than the
// pixel, so that the edge is soft over about two pixels and only the pixels
// well inside come out black (94 of them; 74 pixels of edge). The outline's
// axis lies a twentieth of a pixel right of the line between columns 18 and
// 19, so the two sides fall differently on the pixels and take greys of their
// own (42 of them), and a pixel that the outline barely touches is lifted a
// shade above the background: a faint light rim that sets the arrow off the
// grey.
QPolygonF SoftUpArrowOutline()
{
    constexpr double middle = 19.05;   // the axis
    constexpr double tipHalf = 0.8;    // the tip's two dark pixels in row 7
    constexpr double tipTop = 6.4;
    constexpr double headBase = 17;    // the head is widest from row 17
    constexpr double slopeFoot = 3;    // from the axis, where a sloping side meets row 17
    constexpr double headHalf = 4.55;  // columns 15 to 22
    constexpr double shaftHalf = 2.2;  // columns 17 to 20
    constexpr double shaftTop = 21;
    constexpr double shaftEnd = 32.25; // the last dark row is 31

    QPolygonF outline;
    outline << QPointF(middle - tipHalf, tipTop) << QPointF(middle + tipHalf, tipTop)
            << QPointF(middle + slopeFoot, headBase) << QPointF(middle + headHalf, headBase)
            << QPointF(middle + headHalf, shaftTop) << QPointF(middle + shaftHalf, shaftTop)
            << QPointF(middle + shaftHalf, shaftEnd) << QPointF(middle - shaftHalf, shaftEnd)
            << QPointF(middle - shaftHalf, shaftTop) << QPointF(middle - headHalf, shaftTop)
            << QPointF(middle - headHalf, headBase) << QPointF(middle - slopeFoot, headBase);
    return outline;
}

// The grey of a pixel that the outline covers by `coverage`: black to the
// background, lifted by the rim term where the coverage is small.
int SoftEdgeGrey(double coverage)
{
    constexpr double Rim = 250;
    return static_cast<int>(std::lround(ArrowBackgroundGrey * (1 - coverage) +
                                        Rim * coverage * (1 - coverage)));
}

QImage SoftUpArrow()
{
    constexpr double Footprint = 1.5; // in pixels, the square each pixel sees
    const QPolygonF outline = SoftUpArrowOutline();
    QImage image = Blank(40);
    const QRect box = outline.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            // Spreads the pixel's samples over the footprint about its centre.
            const auto seen = [&](double u, double v) {
                const double cx = x + 0.5, cy = y + 0.5;
                return outline.containsPoint(
                    QPointF(cx + (u - cx) * Footprint, cy + (v - cy) * Footprint), Qt::OddEvenFill);
            };
            const int grey = SoftEdgeGrey(PixelCoverage(x, y, seen));
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
    return image;
}

// The hard arrow, row by row: first row, last row, first column, last column.
struct Span
{
    int firstRow, lastRow, firstColumn, lastColumn;
};
constexpr std::array<Span, 7> HardArrowSpans{{
    {5, 5, 23, 23},
    {6, 6, 23, 24},
    {7, 9, 22, 24},
    {10, 12, 21, 25},
    {13, 15, 20, 26},
    {16, 19, 19, 27},
    {20, 35, 21, 25}, // the shaft
}};

QImage HardUpArrow(int right, int down)
{
    QImage image = Blank(45);
    for (const Span& span : HardArrowSpans)
        for (int row = span.firstRow; row <= span.lastRow; ++row)
            for (int column = span.firstColumn; column <= span.lastColumn; ++column)
                image.setPixelColor(column + right, row + down, Qt::black);
    return image;
}

// The up arrow turned by a multiple of a quarter turn clockwise about the
// picture's centre, then moved; what the move uncovers is background.
QImage Turned(const QImage& up, int quarterTurns, int right, int down)
{
    const int last = up.width() - 1;
    QImage image = Blank(up.width());
    for (int y = 0; y <= last; ++y) {
        for (int x = 0; x <= last; ++x) {
            int tx = x, ty = y;
            for (int turn = 0; turn < quarterTurns; ++turn)
                std::tie(tx, ty) = std::pair(last - ty, tx);
            tx += right;
            ty += down;
            if (tx >= 0 && tx <= last && ty >= 0 && ty <= last)
                image.setPixel(tx, ty, up.pixel(x, y));
        }
    }
    return image;
}

QImage Draw(ArrowPicture picture)
{
    switch (picture) {
    case ArrowPicture::Up: return SoftUpArrow();
    case ArrowPicture::Left: return Turned(Arrow(ArrowPicture::Up), 3, 0, 2);
    case ArrowPicture::Down: return Turned(Arrow(ArrowPicture::Up), 2, -2, 0);
    case ArrowPicture::Right: return Turned(Arrow(ArrowPicture::Up), 1, -2, 2);
    case ArrowPicture::HardUp: return HardUpArrow(0, 0);
    case ArrowPicture::HelpWindow: return HardUpArrow(-2, 3);
    }
    return {};
}

} // namespace

const QImage& Arrow(ArrowPicture picture)
{
    static std::map<ArrowPicture, QImage> cache;
    auto it = cache.find(picture);
    if (it == cache.end())
        it = cache.emplace(picture, Draw(picture)).first;
    return it->second;
}

} // namespace assets
