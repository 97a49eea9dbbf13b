#include "Arrows.h"

#include "Coverage.h"

#include <QPolygonF>

#include <array>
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

// The soft arrow is an outline whose edges lie a little outside the pixels
// that must come out dark, so that those are black or nearly so and their
// neighbours take the lighter greys of the soft edge.
QPolygonF SoftUpArrowOutline()
{
    constexpr double soft = 0.4;
    constexpr double middle = 19.0; // between columns 18 and 19
    constexpr double tipHalf = 0.8; // the tip's two dark pixels in row 7
    constexpr double tipTop = 7 - soft;
    constexpr double headBase = 17; // the head is widest from row 17
    constexpr double slopeFoot = 15.4;
    constexpr double headHalf = 4 + soft;  // columns 15 to 22
    constexpr double shaftHalf = 2 + soft; // columns 17 to 20
    constexpr double shaftTop = 21;
    constexpr double shaftEnd = 32 + soft; // the last dark row is 31

    const auto mirror = [&](double x) { return 2 * middle - x; };
    QPolygonF outline;
    outline << QPointF(middle - tipHalf, tipTop) << QPointF(middle + tipHalf, tipTop)
            << QPointF(mirror(slopeFoot), headBase) << QPointF(middle + headHalf, headBase)
            << QPointF(middle + headHalf, shaftTop) << QPointF(middle + shaftHalf, shaftTop)
            << QPointF(middle + shaftHalf, shaftEnd) << QPointF(middle - shaftHalf, shaftEnd)
            << QPointF(middle - shaftHalf, shaftTop) << QPointF(middle - headHalf, shaftTop)
            << QPointF(middle - headHalf, headBase) << QPointF(slopeFoot, headBase);
    return outline;
}

QImage SoftUpArrow()
{
    const QPolygonF outline = SoftUpArrowOutline();
    const auto inside = [&](double x, double y) {
        return outline.containsPoint(QPointF(x, y), Qt::OddEvenFill);
    };
    QImage image = Blank(40);
    const QRect box = outline.boundingRect().toAlignedRect();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const int grey = Scaled(ArrowBackgroundGrey, 1.0 - PixelCoverage(x, y, inside));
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
