#include "Walls.h"

#include "Coverage.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace assets {

namespace {

// Every rounded corner, outside or inside, has this radius in pixels.
constexpr int CornerRadius = 8;

enum Corner : uint8_t { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8 };
constexpr uint8_t AllCorners = TopLeft | TopRight | BottomLeft | BottomRight;
constexpr uint8_t Square = 0;

// A white rectangle, both ends of each range included, with the corners that
// are rounded off. Corners where parts join or that meet the picture's edge
// stay square.
struct Part
{
    int x0, x1, y0, y1;
    uint8_t rounded;
};

// A rounded inside corner: the point (x, y) on the pixel grid where two parts
// meet, filled toward the black quadrant (dx, dy), each +1 or -1.
struct Fillet
{
    int x, y, dx, dy;
};

struct WallDrawing
{
    Picture picture;
    int width, height;
    std::vector<Part> parts;
    std::vector<Fillet> fillets;
};

const std::vector<WallDrawing>& Drawings()
{
    static const std::vector<WallDrawing> drawings = {
        {Picture::Bracket, 300, 300,
         {
             {68, 233, 17, 71, TopLeft | TopRight | BottomRight},       // top arm
             {68, 137, 72, 223, Square},                                // upright
             {68, 238, 224, 278, TopRight | BottomRight | BottomLeft}, // bottom arm
         },
         {}},
        {Picture::Bar, 129, 52, {{6, 110, 8, 35, AllCorners}}, {}},
        {Picture::Arch, 113, 170,
         {
             {7, 112, 4, 29, TopLeft | TopRight},          // top band
             {7, 35, 30, 154, BottomRight},                // left leg
             {0, 6, 119, 154, Square},                     // foot, cut by the picture's edge
             {83, 111, 30, 153, BottomLeft | BottomRight}, // right leg
         },
         {{36, 30, +1, +1}, {83, 30, -1, +1}}},
        {Picture::SquareEndBar, 104, 61, {{20, 103, 13, 48, TopLeft | BottomLeft}}, {}},
        {Picture::HookedU, 340, 198,
         {
             {10, 83, 11, 65, TopLeft | TopRight | BottomLeft}, // hook head
             {56, 83, 66, 131, Square},                         // hook stem
             {137, 206, 17, 78, AllCorners},                    // inner square
             {255, 292, 9, 131, TopLeft | TopRight},            // right upright
             {56, 292, 132, 162, BottomLeft | BottomRight},     // bottom bar
             {179, 208, 163, 181, Square},                      // stub
         },
         {{56, 66, -1, +1}}},
        {Picture::Tee, 78, 250,
         {
             {0, 77, 0, 7, Square},                    // band, from edge to edge
             {19, 54, 8, 204, BottomLeft | BottomRight}, // bar
         },
         {}},
    };
    return drawings;
}

double Squared(double value) { return value * value; }

// How much of pixel (x, y), which lies in the part, the part covers.
double PartCoverage(const Part& part, int x, int y)
{
    const bool nearLeft = x - part.x0 < CornerRadius, nearRight = part.x1 - x < CornerRadius;
    const bool nearTop = y - part.y0 < CornerRadius, nearBottom = part.y1 - y < CornerRadius;
    double centreX = 0, centreY = 0;
    if (nearTop && nearLeft && (part.rounded & TopLeft))
        centreX = part.x0 + CornerRadius, centreY = part.y0 + CornerRadius;
    else if (nearTop && nearRight && (part.rounded & TopRight))
        centreX = part.x1 + 1 - CornerRadius, centreY = part.y0 + CornerRadius;
    else if (nearBottom && nearLeft && (part.rounded & BottomLeft))
        centreX = part.x0 + CornerRadius, centreY = part.y1 + 1 - CornerRadius;
    else if (nearBottom && nearRight && (part.rounded & BottomRight))
        centreX = part.x1 + 1 - CornerRadius, centreY = part.y1 + 1 - CornerRadius;
    else
        return 1;
    return PixelCoverage(x, y, [&](double px, double py) {
        return Squared(px - centreX) + Squared(py - centreY) <= Squared(CornerRadius);
    });
}

} // namespace

QImage DrawWall(Picture wall)
{
    const auto& drawings = Drawings();
    const auto drawing = std::find_if(drawings.begin(), drawings.end(),
                                      [wall](const WallDrawing& d) { return d.picture == wall; });
    if (drawing == drawings.end())
        throw std::invalid_argument("not a wall picture");

    const int width = drawing->width;
    std::vector<double> coverage(std::size_t(width) * std::size_t(drawing->height), 0.0);
    const auto cover = [&](int x, int y, double amount) {
        double& cell = coverage[std::size_t(y) * std::size_t(width) + std::size_t(x)];
        cell = std::max(cell, amount);
    };

    for (const Part& part : drawing->parts)
        for (int y = part.y0; y <= part.y1; ++y)
            for (int x = part.x0; x <= part.x1; ++x)
                cover(x, y, PartCoverage(part, x, y));

    for (const Fillet& fillet : drawing->fillets) {
        const double centreX = fillet.x + fillet.dx * CornerRadius;
        const double centreY = fillet.y + fillet.dy * CornerRadius;
        const int firstX = fillet.dx > 0 ? fillet.x : fillet.x - CornerRadius;
        const int firstY = fillet.dy > 0 ? fillet.y : fillet.y - CornerRadius;
        for (int y = firstY; y < firstY + CornerRadius; ++y)
            for (int x = firstX; x < firstX + CornerRadius; ++x)
                cover(x, y, PixelCoverage(x, y, [&](double px, double py) {
                          return Squared(px - centreX) + Squared(py - centreY) > Squared(CornerRadius);
                      }));
    }

    QImage image(width, drawing->height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int level = Scaled(255, coverage[std::size_t(y) * std::size_t(width) + std::size_t(x)]);
            line[x] = qRgb(level, level, level);
        }
    }
    return image;
}

} // namespace assets
