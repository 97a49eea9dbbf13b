#include "Figures.h"

#include "Coverage.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {

namespace {

constexpr double Degrees = std::numbers::pi / 180.0;

double Square(double value) { return value * value; }

// Whether a point lies within `reach` of the rectangle [left, right] x [top, bottom].
bool NearRect(double x, double y, double left, double top, double right, double bottom, double reach)
{
    const double dx = std::max({left - x, 0.0, x - right});
    const double dy = std::max({top - y, 0.0, y - bottom});
    return Square(dx) + Square(dy) <= Square(reach);
}

QImage BlackPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// The eater: a yellow disc with a wedge-shaped mouth whose apex is the
// disc's centre, opening to the right.
namespace eater {
constexpr double CentreX = 23.5, CentreY = 20.5; // centre of pixel (23, 20)
constexpr double Radius = 19.0;
const double UpperLipSlope = std::tan(40 * Degrees); // upper edge, above the horizontal
const double LowerLipSlope = std::tan(47 * Degrees); // lower edge, below it

bool Inside(double x, double y)
{
    const double dx = x - CentreX, dy = y - CentreY;
    if (Square(dx) + Square(dy) > Square(Radius))
        return false;
    const bool inMouth = dx > 0 && -dy <= UpperLipSlope * dx && dy <= LowerLipSlope * dx;
    return !inMouth;
}
} // namespace eater

// The chaser: a blue body with a domed top and three feet, a darker rim
// around its outline, two white eyes with their pupils looking right.
namespace chaser {
constexpr QColor Body{0, 0, 180};
constexpr QColor Rim{0, 0, 70};
constexpr QColor Pupil{25, 10, 70};
constexpr double RimWidth = 1.2;

constexpr double BodyLeft = 3.4, BodyRight = 35.8;
constexpr double DomeCentreX = (BodyLeft + BodyRight) / 2, DomeBase = 20, DomeHeight = 18;
constexpr double SidesBottom = 36;
constexpr double FootTop = 30, FootBottom = 40, FootRounding = 3;
constexpr double Feet[3][2] = {{4, 12}, {15, 24}, {26, 35}}; // left, right

struct Oval { double centreX, centreY, halfWidth, halfHeight; };
constexpr Oval Eyes[2] = {{14, 16.5, 4, 7.5}, {25, 16.5, 4, 7.5}}; // columns 10-17 and 21-28, rows 9-23
constexpr QRect Pupils[2] = {QRect(15, 13, 3, 7), QRect(26, 13, 3, 7)};

// The body's outline grown by `grow` pixels (0: the body itself).
bool InsideBody(double x, double y, double grow)
{
    if (y <= DomeBase &&
        Square((x - DomeCentreX) / (DomeCentreX - BodyLeft + grow)) + Square((y - DomeBase) / (DomeHeight + grow)) <= 1)
        return true;
    if (NearRect(x, y, BodyLeft, DomeBase, BodyRight, SidesBottom, grow))
        return true;
    for (const auto& foot : Feet) {
        if (NearRect(x, y, foot[0] + FootRounding, FootTop + FootRounding, foot[1] - FootRounding,
                     FootBottom - FootRounding, FootRounding + grow))
            return true;
    }
    return false;
}

bool InsideEye(double x, double y)
{
    for (const Oval& eye : Eyes)
        if (Square((x - eye.centreX) / eye.halfWidth) + Square((y - eye.centreY) / eye.halfHeight) <= 1)
            return true;
    return false;
}
} // namespace chaser

} // namespace

QImage DrawEaterFacingRight()
{
    QImage image = BlackPicture(41, 41);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double coverage = PixelCoverage(x, y, eater::Inside);
            image.setPixel(x, y, qRgb(Scaled(255, coverage), Scaled(255, coverage), 0));
        }
    return image;
}

QImage DrawChaser()
{
    using namespace chaser;
    QImage image = BlackPicture(40, 45);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The chaser is small: fewer samples per pixel keep its drawing quick.
            const double outline = PixelCoverage<8>(x, y, [](double px, double py) { return InsideBody(px, py, RimWidth); });
            if (outline == 0)
                continue;
            const double body = PixelCoverage<8>(x, y, [](double px, double py) { return InsideBody(px, py, 0); });
            const double eye = PixelCoverage<8>(x, y, InsideEye);
            const double blue = Body.blue() * body + Rim.blue() * (outline - body);
            image.setPixel(x, y, qRgb(Scaled(255, eye), Scaled(255, eye),
                                      static_cast<int>(std::lround(blue * (1 - eye) + 255 * eye))));
        }
    for (const QRect& pupil : Pupils)
        for (int y = pupil.top(); y <= pupil.bottom(); ++y)
            for (int x = pupil.left(); x <= pupil.right(); ++x)
                image.setPixel(x, y, Pupil.rgb());
    return image;
}

// A golden disc 7 pixels across centred on pixel (3, 3): full colour out to
// two pixels from the centre, fading to black over the ring beyond.
QImage DrawDot()
{
    constexpr QColor Gold{250, 222, 36};
    constexpr double Centre = 3.5, FullRadius = 2.0, FadedRadius = 3.8;
    QImage image = BlackPicture(10, 10);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            const double distance = std::hypot(x + 0.5 - Centre, y + 0.5 - Centre);
            const double level = std::clamp((FadedRadius - distance) / (FadedRadius - FullRadius), 0.0, 1.0);
            image.setPixel(x, y, qRgb(Scaled(Gold.red(), level), Scaled(Gold.green(), level), Scaled(Gold.blue(), level)));
        }
    return image;
}

} // namespace assets
