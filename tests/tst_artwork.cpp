// The game window's pictures and the application icon, measured against the
// sizes, colours and shapes they are drawn to, and the walls laid over the maze.
#include "support/MazeFacts.h"

#include "assets/ApplicationIcon.h"
#include "assets/ApplicationId.h"
#include "assets/Icon.h"
#include "assets/Pictures.h"
#include "forms/Twips.h"
#include "game/Form1Layout.h"

#include <QTransform>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

using assets::Picture;

Q_DECLARE_METATYPE(assets::Picture)

namespace {

const QImage& Pic(Picture picture) { return assets::GamePicture(picture); }

int MaxChannel(QRgb colour) { return std::max({qRed(colour), qGreen(colour), qBlue(colour)}); }
bool IsBlack(QRgb colour) { return MaxChannel(colour) == 0; }
bool IsWhite(QRgb colour) { return qRed(colour) == 255 && qGreen(colour) == 255 && qBlue(colour) == 255; }
QString At(int x, int y) { return QStringLiteral("(%1, %2)").arg(x).arg(y); }

// ---- The eater --------------------------------------------------------------

constexpr double Pi = std::numbers::pi;

// Reads a facing of the eater as if it were the mouth-right drawing: frame
// pixel (u, v) of the mouth-right picture is this facing's pixel after the
// turn. Yellow on black, so the green channel is the disc's coverage.
struct MouthRightView
{
    const QImage& image;
    int turn; // degrees clockwise

    QPoint pixel(int u, int v) const
    {
        switch (turn) {
        case 90: return {40 - v, u};
        case 180: return {40 - u, 40 - v};
        case 270: return {v, 40 - u};
        default: return {u, v};
        }
    }
    // The same for a point, not a pixel (for the centre).
    QPointF point(double u, double v) const
    {
        switch (turn) {
        case 90: return {41 - v, u};
        case 180: return {41 - u, 41 - v};
        case 270: return {v, 41 - u};
        default: return {u, v};
        }
    }
    double coverage(int u, int v) const { return qGreen(image.pixel(pixel(u, v))) / 255.0; }
};

struct DiscFit
{
    double centreX, centreY, diameter;
};

// The disc from the columns behind the mouth, each a full chord: its centre
// row is the chords' middle, and (chord / 2)^2 = r^2 - (x - cx)^2 is a line
// in x once x^2 is added, whose slope and intercept give cx and r.
DiscFit FitDisc(const MouthRightView& view)
{
    double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0, sumMiddle = 0;
    int count = 0;
    for (int u = 6; u <= 21; ++u) {
        double chord = 0, moment = 0;
        for (int v = 0; v < 41; ++v) {
            chord += view.coverage(u, v);
            moment += view.coverage(u, v) * (v + 0.5);
        }
        const double x = u + 0.5, y = chord * chord / 4 + x * x;
        sumX += x, sumY += y, sumXX += x * x, sumXY += x * y;
        sumMiddle += moment / chord;
        ++count;
    }
    const double slope = (count * sumXY - sumX * sumY) / (count * sumXX - sumX * sumX);
    const double intercept = (sumY - slope * sumX) / count;
    const double centreX = slope / 2;
    return {centreX, sumMiddle / count, 2 * std::sqrt(intercept + centreX * centreX)};
}

// The angle of one mouth edge from the horizontal through the centre, in
// degrees, from where the yellow ends in the rows 3 to 11 pixels above
// (upper) or below (lower) the centre.
double MouthEdgeAngle(const MouthRightView& view, const DiscFit& disc, bool upper)
{
    double sum = 0;
    int count = 0;
    const int firstRight = int(std::floor(disc.centreX)) + 1;
    for (int v = 0; v < 41; ++v) {
        const double rise = upper ? disc.centreY - (v + 0.5) : (v + 0.5) - disc.centreY;
        if (rise < 3 || rise > 11)
            continue;
        double edge = firstRight;
        for (int u = firstRight; u < 41; ++u)
            edge += view.coverage(u, v);
        sum += std::atan2(rise, edge - disc.centreX) * 180 / Pi;
        ++count;
    }
    return sum / count;
}

// ---- The chaser -------------------------------------------------------------

using ColumnRange = QPair<int, int>; // first and last, both included

bool IsBodyBlue(QRgb colour) { return qBlue(colour) >= 140 && qBlue(colour) <= 205 && qRed(colour) < 20 && qGreen(colour) < 20; }
bool IsEyeWhite(QRgb colour) { return std::min({qRed(colour), qGreen(colour), qBlue(colour)}) >= 200; }
bool IsPupil(QRgb colour)
{
    return std::abs(qRed(colour) - 25) <= 20 && std::abs(qGreen(colour) - 10) <= 20 && std::abs(qBlue(colour) - 70) <= 20;
}

const QRect LeftEye(QPoint(10, 9), QPoint(17, 23));
const QRect RightEye(QPoint(21, 9), QPoint(28, 23));

// The smallest rectangle holding the pixels of `image` within `area` that pass.
template <typename Test>
QRect BoundingBox(const QImage& image, const QRect& area, const Test& passes)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (passes(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The first and last column of a row whose pixel passes, if any.
template <typename Test>
std::optional<std::pair<int, int>> RowExtent(const QImage& image, int y, const Test& passes)
{
    std::optional<std::pair<int, int>> extent;
    for (int x = 0; x < image.width(); ++x)
        if (passes(image.pixel(x, y)))
            extent = extent ? std::pair(extent->first, x) : std::pair(x, x);
    return extent;
}

// ---- The walls --------------------------------------------------------------

struct WallPart
{
    const char* name;
    Picture picture;
    int x0, x1, y0, y1; // both ends included
};

// The white parts of the wall pictures, in pixels of each picture.
constexpr WallPart WallParts[] = {
    {"bracket: top arm", Picture::Bracket, 68, 233, 17, 71},
    {"bracket: upright", Picture::Bracket, 68, 137, 72, 223},
    {"bracket: bottom arm", Picture::Bracket, 68, 238, 224, 278},
    {"bar", Picture::Bar, 6, 110, 8, 35},
    {"arch: top band", Picture::Arch, 7, 112, 4, 29},
    {"arch: left leg", Picture::Arch, 7, 35, 30, 154},
    {"arch: foot", Picture::Arch, 0, 6, 119, 154},
    {"arch: right leg", Picture::Arch, 83, 111, 30, 153},
    {"bar with a square end", Picture::SquareEndBar, 20, 103, 13, 48},
    {"U: hook head", Picture::HookedU, 10, 83, 11, 65},
    {"U: hook stem", Picture::HookedU, 56, 83, 66, 131},
    {"U: inner square", Picture::HookedU, 137, 206, 17, 78},
    {"U: right upright", Picture::HookedU, 255, 292, 9, 131},
    {"U: bottom bar", Picture::HookedU, 56, 292, 132, 162},
    {"U: stub", Picture::HookedU, 179, 208, 163, 181},
    {"T: band", Picture::Tee, 0, 77, 0, 7},
    {"T: bar", Picture::Tee, 19, 54, 8, 204},
};

constexpr Picture WallPictures[] = {Picture::Bracket, Picture::Bar, Picture::Arch,
                                    Picture::SquareEndBar, Picture::HookedU, Picture::Tee};

// Corners are rounded with radii of 6 to 10 pixels; a corner box of that size
// may hold grey.
constexpr int LargestRadius = 10;

// The rounded inside corners: where the hook's head meets its stem, and the
// two corners inside the arch. Each is the grid point where the parts meet
// and the black quadrant it rounds, toward (dx, dy).
struct InsideCorner
{
    Picture picture;
    int x, y, dx, dy;

    // The pixels that the rounding may whiten.
    QRect box() const
    {
        return QRect(dx > 0 ? x : x - LargestRadius, dy > 0 ? y : y - LargestRadius, LargestRadius,
                     LargestRadius);
    }
};
constexpr InsideCorner RoundedInsideCorners[] = {
    {Picture::HookedU, 56, 66, -1, +1},
    {Picture::Arch, 36, 30, +1, +1},
    {Picture::Arch, 83, 30, -1, +1},
};

bool InPart(Picture picture, int x, int y)
{
    return std::any_of(std::begin(WallParts), std::end(WallParts), [&](const WallPart& part) {
        return part.picture == picture && x >= part.x0 && x <= part.x1 && y >= part.y0 && y <= part.y1;
    });
}

bool InRoundedInsideCorner(Picture picture, int x, int y)
{
    return std::any_of(std::begin(RoundedInsideCorners), std::end(RoundedInsideCorners),
                       [&](const InsideCorner& corner) {
                           return corner.picture == picture && corner.box().contains(x, y);
                       });
}

// Within LargestRadius of a corner pixel of one of the picture's parts.
bool NearPartCorner(Picture picture, int x, int y)
{
    return std::any_of(std::begin(WallParts), std::end(WallParts), [&](const WallPart& part) {
        if (part.picture != picture)
            return false;
        for (int cornerX : {part.x0, part.x1})
            for (int cornerY : {part.y0, part.y1})
                if (std::abs(x - cornerX) <= LargestRadius && std::abs(y - cornerY) <= LargestRadius)
                    return true;
        return false;
    });
}

// ---- The maze ---------------------------------------------------------------

constexpr int Rows = maze::Rows, Columns = maze::Columns, CellTwips = maze::CellSize,
              GridOrigin = maze::Origin;

bool IsMargin(int row, int column) { return row == 11 || column >= 18; }

// A rectangle in twips: [left, right) x [top, bottom).
struct TwipsBox
{
    int left, top, right, bottom;
};
TwipsBox CellBox(int row, int column)
{
    return {GridOrigin + CellTwips * column, GridOrigin + CellTwips * row,
            GridOrigin + CellTwips * (column + 1), GridOrigin + CellTwips * (row + 1)};
}
TwipsBox PixelBox(int x, int y)
{
    const int t = forms::TwipsPerPixel;
    return {t * x, t * y, t * (x + 1), t * (y + 1)};
}
// The cells that a box overlaps (none outside the grid).
struct Cells
{
    int firstRow, lastRow, firstColumn, lastColumn;
};
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
Cells CellsUnder(const TwipsBox& box)
{
    return {std::max(0, FloorDiv(box.top - GridOrigin, CellTwips)),
            std::min(Rows - 1, FloorDiv(box.bottom - 1 - GridOrigin, CellTwips)),
            std::max(0, FloorDiv(box.left - GridOrigin, CellTwips)),
            std::min(Columns - 1, FloorDiv(box.right - 1 - GridOrigin, CellTwips))};
}

// The squared width of the black gap between two boxes that do not overlap.
long long SquaredGap(const TwipsBox& a, const TwipsBox& b)
{
    const long long dx = std::max({0, b.left - a.right, a.left - b.right});
    const long long dy = std::max({0, b.top - a.bottom, a.top - b.bottom});
    return dx * dx + dy * dy;
}

bool IsWallPicture(Picture picture)
{
    return std::find(std::begin(WallPictures), std::end(WallPictures), picture) != std::end(WallPictures);
}

const form1::StoredElement& Element(std::string_view name)
{
    for (const form1::StoredElement& stored : form1::Elements)
        if (stored.name == name)
            return stored;
    qFatal("no element %s", name.data());
}

// ---- The icon ---------------------------------------------------------------

QRgb IconPixel(const QImage& icon, double x, double y)
{
    return icon.pixel(int(x * icon.width()), int(y * icon.height()));
}

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void sizesAndColourDepth_data()
    {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("window") << Picture::Window << QSize(1, 1);
        QTest::newRow("eater, mouth right") << Picture::EaterRight << QSize(41, 41);
        QTest::newRow("eater, mouth down") << Picture::EaterDown << QSize(41, 41);
        QTest::newRow("eater, mouth left") << Picture::EaterLeft << QSize(41, 41);
        QTest::newRow("eater, mouth up") << Picture::EaterUp << QSize(41, 41);
        QTest::newRow("chaser") << Picture::Chaser << QSize(40, 45);
        QTest::newRow("dot") << Picture::Dot << QSize(10, 10);
        QTest::newRow("bracket") << Picture::Bracket << QSize(300, 300);
        QTest::newRow("bar") << Picture::Bar << QSize(129, 52);
        QTest::newRow("arch") << Picture::Arch << QSize(113, 170);
        QTest::newRow("bar with a square end") << Picture::SquareEndBar << QSize(104, 61);
        QTest::newRow("U with a hook") << Picture::HookedU << QSize(340, 198);
        QTest::newRow("T") << Picture::Tee << QSize(78, 250);
    }
    void sizesAndColourDepth()
    {
        QFETCH(Picture, picture);
        QFETCH(QSize, size);
        const QImage& image = Pic(picture);
        QCOMPARE(image.size(), size);
        QVERIFY(!image.hasAlphaChannel());
        QVERIFY(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_RGB888);
    }

    void windowPictureIsBlack() { QVERIFY(IsBlack(Pic(Picture::Window).pixel(0, 0))); }

    // Each facing is the mouth-right drawing turned, pixel for pixel.
    void eaterFacingsAreTurned_data()
    {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<int>("turn");
        QTest::newRow("mouth down: 90 degrees clockwise") << Picture::EaterDown << 90;
        QTest::newRow("mouth left: 180 degrees") << Picture::EaterLeft << 180;
        QTest::newRow("mouth up: 90 degrees anticlockwise") << Picture::EaterUp << 270;
    }
    void eaterFacingsAreTurned()
    {
        QFETCH(Picture, picture);
        QFETCH(int, turn);
        const QImage turned = Pic(Picture::EaterRight).transformed(QTransform().rotate(turn));
        QCOMPARE(turned.size(), Pic(picture).size());
        for (int y = 0; y < 41; ++y)
            for (int x = 0; x < 41; ++x)
                QCOMPARE(Pic(picture).pixel(x, y) & 0xffffff, turned.pixel(x, y) & 0xffffff);
    }

    // The disc and the mouth, measured in each facing.
    void eaterDiscAndMouth_data()
    {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<int>("turn");
        QTest::addColumn<QPoint>("centrePixel");
        QTest::newRow("mouth right") << Picture::EaterRight << 0 << QPoint(23, 20);
        QTest::newRow("mouth down") << Picture::EaterDown << 90 << QPoint(20, 23);
        QTest::newRow("mouth left") << Picture::EaterLeft << 180 << QPoint(17, 20);
        QTest::newRow("mouth up") << Picture::EaterUp << 270 << QPoint(20, 17);
    }
    void eaterDiscAndMouth()
    {
        QFETCH(Picture, picture);
        QFETCH(int, turn);
        QFETCH(QPoint, centrePixel);
        const MouthRightView view{Pic(picture), turn};
        const DiscFit disc = FitDisc(view);
        QVERIFY2(std::abs(disc.diameter - 38) <= 1, qPrintable(QString::number(disc.diameter)));
        const QPointF centre = view.point(disc.centreX, disc.centreY);
        QVERIFY2(std::abs(centre.x() - (centrePixel.x() + 0.5)) <= 0.5 &&
                     std::abs(centre.y() - (centrePixel.y() + 0.5)) <= 0.5,
                 qPrintable(QStringLiteral("centre at (%1, %2)").arg(centre.x()).arg(centre.y())));

        const double upper = MouthEdgeAngle(view, disc, true);
        const double lower = MouthEdgeAngle(view, disc, false);
        QVERIFY2(std::abs(upper - 40) <= 3, qPrintable(QString::number(upper)));
        QVERIFY2(std::abs(lower - 47) <= 3, qPrintable(QString::number(lower)));

        // The lips' tips, about 36 pixels from the back edge's side of the picture.
        int tip = 0;
        for (int v = 0; v < 41; ++v)
            for (int u = 0; u < 41; ++u)
                if (view.coverage(u, v) >= 0.5)
                    tip = std::max(tip, u);
        QVERIFY2(tip >= 35 && tip <= 38, qPrintable(QString::number(tip)));
    }

    void eaterIsYellowOnBlack()
    {
        const QImage& eater = Pic(Picture::EaterRight);
        for (int y = 0; y < 41; ++y)
            for (int x = 0; x < 41; ++x) {
                const QRgb colour = eater.pixel(x, y);
                QCOMPARE(qRed(colour), qGreen(colour)); // yellow blended into black
                QCOMPARE(qBlue(colour), 0);
            }
        QCOMPARE(eater.pixel(14, 20) & 0xffffff, qRgb(255, 255, 0) & 0xffffff);
        // No eye: the disc is solid yellow above the mouth.
        for (int y = 6; y <= 14; ++y)
            for (int x = 14; x <= 26; ++x)
                QCOMPARE(qGreen(eater.pixel(x, y)), 255);
        // Black in the mouth and outside the disc.
        QVERIFY(IsBlack(eater.pixel(36, 20)));
        QVERIFY(IsBlack(eater.pixel(0, 0)));
        QVERIFY(IsBlack(eater.pixel(40, 40)));
    }

    void chaserColours()
    {
        const QImage& chaser = Pic(Picture::Chaser);
        for (int y = 0; y < chaser.height(); ++y)
            for (int x = 0; x < chaser.width(); ++x) {
                if (LeftEye.contains(x, y) || RightEye.contains(x, y))
                    continue;
                const QRgb colour = chaser.pixel(x, y);
                if (qRed(colour) >= 20 || qGreen(colour) >= 20)
                    QFAIL(qPrintable(At(x, y) + QStringLiteral(" is not blue")));
            }
        // The body between the eyes and the feet is the body blue all across.
        for (int y = 24; y <= 35; ++y)
            for (int x = 5; x <= 33; ++x)
                if (!IsBodyBlue(chaser.pixel(x, y)))
                    QFAIL(qPrintable(At(x, y)));
    }

    // The body's blue, row by row: the dome, the straight sides, the feet.
    void chaserBody_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<ColumnRange>("firstColumns"); // the first body column is one of these
        QTest::addColumn<ColumnRange>("lastColumns");
        QTest::newRow("crown, row 2") << 2 << qMakePair(13, 16) << qMakePair(22, 25);
        QTest::newRow("crown, row 3") << 3 << qMakePair(13, 15) << qMakePair(23, 25);
        QTest::newRow("full width by row 20") << 20 << qMakePair(3, 4) << qMakePair(35, 35);
        QTest::newRow("straight sides, row 28") << 28 << qMakePair(3, 4) << qMakePair(35, 35);
        QTest::newRow("straight sides, row 35") << 35 << qMakePair(3, 4) << qMakePair(35, 35);
    }
    void chaserBody()
    {
        QFETCH(int, row);
        QFETCH(ColumnRange, firstColumns);
        QFETCH(ColumnRange, lastColumns);
        const auto extent = RowExtent(Pic(Picture::Chaser), row, IsBodyBlue);
        QVERIFY(extent);
        QVERIFY2(extent->first >= firstColumns.first && extent->first <= firstColumns.second &&
                     extent->second >= lastColumns.first && extent->second <= lastColumns.second,
                 qPrintable(QStringLiteral("columns %1 to %2").arg(extent->first).arg(extent->second)));
        // Nothing of the body above the crown.
        for (int y = 0; y < 2; ++y)
            QVERIFY(!RowExtent(Pic(Picture::Chaser), y, IsBodyBlue));
    }

    void chaserFeetAndNotches()
    {
        const QImage& chaser = Pic(Picture::Chaser);
        const std::pair<int, int> feet[] = {{4, 11}, {15, 23}, {26, 34}};
        const std::pair<int, int> notches[] = {{12, 14}, {24, 25}};
        for (int y = 36; y <= 37; ++y)
            for (const auto& [first, last] : feet)
                for (int x = first; x <= last; ++x)
                    QVERIFY2(IsBodyBlue(chaser.pixel(x, y)), qPrintable(QStringLiteral("foot at ") + At(x, y)));
        for (int y = 36; y <= 39; ++y) {
            for (const auto& [first, last] : notches)
                for (int x = first; x <= last; ++x)
                    QVERIFY2(!IsBodyBlue(chaser.pixel(x, y)), qPrintable(QStringLiteral("notch at ") + At(x, y)));
            for (const auto& [first, last] : feet)
                QVERIFY(IsBodyBlue(chaser.pixel((first + last) / 2, y)));
        }
        // Nothing of the body below the feet.
        for (int x = 0; x < chaser.width(); ++x)
            QVERIFY(!IsBodyBlue(chaser.pixel(x, 40)));
    }

    void chaserRimAndMargins()
    {
        const QImage& chaser = Pic(Picture::Chaser);
        const QRect figure = BoundingBox(chaser, chaser.rect(), [](QRgb c) { return !IsBlack(c); });
        QCOMPARE(figure, QRect(QPoint(2, 0), QPoint(36, 41)));
        // The rim beside the straight sides and under the feet is a darker blue.
        for (int y = 22; y <= 34; ++y)
            for (QPoint at : {QPoint(2, y), QPoint(36, y)}) {
                const QRgb colour = chaser.pixel(at);
                QVERIFY2(qBlue(colour) > 0 && qBlue(colour) < 140 && qRed(colour) == 0 && qGreen(colour) == 0,
                         qPrintable(At(at.x(), at.y())));
            }
        // Columns 37 to 39 and rows 42 to 44 are black (the figure's box above
        // says so already; here as the margins themselves).
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 40; ++x)
                if (x >= 37 || y >= 42)
                    QVERIFY(IsBlack(chaser.pixel(x, y)));
    }

    // The chaser's box cuts off only black.
    void chaserBoxShowsTheWholeChaser()
    {
        const form1::StoredElement& box = Element("Picture5");
        const QSize shown = forms::TwipsRect(0, 0, box.width, box.height).size();
        QCOMPARE(shown, QSize(39, 43));
        const QImage& chaser = Pic(Picture::Chaser);
        for (int y = 0; y < chaser.height(); ++y)
            for (int x = 0; x < chaser.width(); ++x)
                if (x >= shown.width() || y >= shown.height())
                    QVERIFY(IsBlack(chaser.pixel(x, y)));
    }

    void chaserEyes_data()
    {
        QTest::addColumn<QRect>("eye");
        QTest::addColumn<QRect>("pupil");
        QTest::newRow("left eye") << LeftEye << QRect(QPoint(15, 13), QPoint(17, 19));
        QTest::newRow("right eye") << RightEye << QRect(QPoint(26, 13), QPoint(28, 19));
    }
    void chaserEyes()
    {
        QFETCH(QRect, eye);
        QFETCH(QRect, pupil);
        const QImage& chaser = Pic(Picture::Chaser);
        const QRect around = eye.adjusted(-2, -2, 2, 2);
        QCOMPARE(BoundingBox(chaser, around, IsEyeWhite) | BoundingBox(chaser, around, IsPupil), eye);
        QCOMPARE(BoundingBox(chaser, chaser.rect() & around, IsPupil), pupil);
        for (int y = pupil.top(); y <= pupil.bottom(); ++y)
            for (int x = pupil.left(); x <= pupil.right(); ++x)
                QVERIFY(IsPupil(chaser.pixel(x, y)));
        // An upright oval: its box's corners are not white, its middle is.
        for (QPoint corner : {eye.topLeft(), eye.topRight(), eye.bottomLeft(), eye.bottomRight()})
            QVERIFY(!IsEyeWhite(chaser.pixel(corner)));
        QVERIFY(IsEyeWhite(chaser.pixel(eye.left(), eye.center().y())));
        QVERIFY(IsEyeWhite(chaser.pixel(eye.left() + 3, eye.top())));
        QVERIFY(IsEyeWhite(chaser.pixel(eye.left() + 3, eye.bottom())));
    }

    void dot()
    {
        const QImage& dot = Pic(Picture::Dot);
        const QRgb gold = qRgb(250, 222, 36);
        int full = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const QRgb colour = dot.pixel(x, y);
                const bool inDiamond = std::abs(x - 3) + std::abs(y - 3) <= 2;
                if ((colour & 0xffffff) == (gold & 0xffffff)) {
                    QVERIFY2(inDiamond, qPrintable(At(x, y)));
                    ++full;
                } else if (x >= 7 || y >= 7) {
                    QVERIFY2(IsBlack(colour), qPrintable(At(x, y)));
                } else {
                    // The ring: the gold blended into black.
                    QVERIFY(!inDiamond);
                    QVERIFY(qRed(colour) < 250 && qGreen(colour) < 222 && qBlue(colour) <= 36);
                    if (qRed(colour) > 40)
                        QVERIFY(std::abs(double(qGreen(colour)) / qRed(colour) - 222.0 / 250) < 0.05);
                }
            }
        QCOMPARE(full, 13);
        // The ring reaches out to columns and rows 0 and 6.
        QVERIFY(!IsBlack(dot.pixel(3, 0)) && !IsBlack(dot.pixel(3, 6)));
        QVERIFY(!IsBlack(dot.pixel(0, 3)) && !IsBlack(dot.pixel(6, 3)));
    }

    // Each part of each wall is pure white across its range, its corners
    // excepted, and reaches the range's edges.
    void wallParts_data()
    {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<QRect>("range");
        for (const WallPart& part : WallParts)
            QTest::newRow(part.name) << part.picture << QRect(QPoint(part.x0, part.y0), QPoint(part.x1, part.y1));
    }
    void wallParts()
    {
        QFETCH(Picture, picture);
        QFETCH(QRect, range);
        const QImage& wall = Pic(picture);
        QVERIFY(wall.rect().contains(range));
        for (int y = range.top(); y <= range.bottom(); ++y)
            for (int x = range.left(); x <= range.right(); ++x) {
                const bool inCorner = std::min(x - range.left(), range.right() - x) < LargestRadius &&
                                      std::min(y - range.top(), range.bottom() - y) < LargestRadius;
                if (!inCorner && !IsWhite(wall.pixel(x, y)))
                    QFAIL(qPrintable(At(x, y)));
            }
    }

    // Outside its parts a wall picture is black, but where an inside corner
    // is rounded; its greys are R = G = B and lie only at corners.
    void wallsBlackOutsideTheirParts_data()
    {
        QTest::addColumn<Picture>("picture");
        QTest::newRow("bracket") << Picture::Bracket;
        QTest::newRow("bar") << Picture::Bar;
        QTest::newRow("arch") << Picture::Arch;
        QTest::newRow("bar with a square end") << Picture::SquareEndBar;
        QTest::newRow("U with a hook") << Picture::HookedU;
        QTest::newRow("T") << Picture::Tee;
    }
    void wallsBlackOutsideTheirParts()
    {
        QFETCH(Picture, picture);
        const QImage& wall = Pic(picture);
        for (int y = 0; y < wall.height(); ++y)
            for (int x = 0; x < wall.width(); ++x) {
                const QRgb colour = wall.pixel(x, y);
                if (qRed(colour) != qGreen(colour) || qGreen(colour) != qBlue(colour))
                    QFAIL(qPrintable(At(x, y) + QStringLiteral(" is not grey")));
                if (!IsBlack(colour) && !InPart(picture, x, y) && !InRoundedInsideCorner(picture, x, y))
                    QFAIL(qPrintable(At(x, y) + QStringLiteral(" is not black")));
                if (!IsBlack(colour) && !IsWhite(colour) && !NearPartCorner(picture, x, y))
                    QFAIL(qPrintable(At(x, y) + QStringLiteral(" is grey away from the corners")));
            }
    }

    // Corners: the radius of a rounded one from the area that its rounding
    // takes off (outside corner) or fills in (inside corner), a quarter of
    // r^2 (4 - pi); a square one keeps its corner pixel.
    void wallCorners_data()
    {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<QPoint>("corner"); // grid point
        QTest::addColumn<QPoint>("toward"); // into the part (outside corner) or the black (inside)
        QTest::addColumn<bool>("inside");
        QTest::addColumn<bool>("rounded");
        QTest::newRow("bracket: outer top-left") << Picture::Bracket << QPoint(68, 17) << QPoint(1, 1) << false << true;
        QTest::newRow("bracket: bottom arm's end") << Picture::Bracket << QPoint(239, 279) << QPoint(-1, -1) << false << true;
        QTest::newRow("bracket: inside, under the top arm") << Picture::Bracket << QPoint(138, 72) << QPoint(1, 1) << true << false;
        QTest::newRow("bar: left end") << Picture::Bar << QPoint(6, 8) << QPoint(1, 1) << false << true;
        QTest::newRow("bar: right end") << Picture::Bar << QPoint(111, 36) << QPoint(-1, -1) << false << true;
        QTest::newRow("arch: top band") << Picture::Arch << QPoint(7, 4) << QPoint(1, 1) << false << true;
        QTest::newRow("arch: inside left") << Picture::Arch << QPoint(36, 30) << QPoint(1, 1) << true << true;
        QTest::newRow("arch: inside right") << Picture::Arch << QPoint(83, 30) << QPoint(-1, 1) << true << true;
        QTest::newRow("arch: foot at the picture's edge") << Picture::Arch << QPoint(0, 119) << QPoint(1, 1) << false << false;
        QTest::newRow("arch: right leg's foot") << Picture::Arch << QPoint(112, 154) << QPoint(-1, -1) << false << true;
        QTest::newRow("square-end bar: rounded end") << Picture::SquareEndBar << QPoint(20, 49) << QPoint(1, -1) << false << true;
        QTest::newRow("square-end bar: square end") << Picture::SquareEndBar << QPoint(104, 13) << QPoint(-1, 1) << false << false;
        QTest::newRow("U: hook head") << Picture::HookedU << QPoint(10, 11) << QPoint(1, 1) << false << true;
        QTest::newRow("U: inside the hook") << Picture::HookedU << QPoint(56, 66) << QPoint(-1, 1) << true << true;
        QTest::newRow("U: inside the U") << Picture::HookedU << QPoint(84, 132) << QPoint(1, -1) << true << false;
        QTest::newRow("U: inner square") << Picture::HookedU << QPoint(207, 79) << QPoint(-1, -1) << false << true;
        QTest::newRow("U: right upright") << Picture::HookedU << QPoint(293, 9) << QPoint(-1, 1) << false << true;
        QTest::newRow("U: stub's free end") << Picture::HookedU << QPoint(179, 182) << QPoint(1, -1) << false << false;
        QTest::newRow("T: band at the picture's edge") << Picture::Tee << QPoint(0, 0) << QPoint(1, 1) << false << false;
        QTest::newRow("T: inside, under the band") << Picture::Tee << QPoint(19, 8) << QPoint(-1, 1) << true << false;
        QTest::newRow("T: bar's end") << Picture::Tee << QPoint(55, 205) << QPoint(-1, -1) << false << true;
    }
    void wallCorners()
    {
        QFETCH(Picture, picture);
        QFETCH(QPoint, corner);
        QFETCH(QPoint, toward);
        QFETCH(bool, inside);
        QFETCH(bool, rounded);
        const QImage& wall = Pic(picture);
        // The pixel at the corner, on the side `toward` points to.
        const QPoint first(toward.x() > 0 ? corner.x() : corner.x() - 1, toward.y() > 0 ? corner.y() : corner.y() - 1);
        if (!rounded) {
            QVERIFY(inside ? IsBlack(wall.pixel(first)) : IsWhite(wall.pixel(first)));
            return;
        }
        constexpr int Box = 12;
        double area = 0;
        for (int j = 0; j < Box; ++j)
            for (int i = 0; i < Box; ++i) {
                const double level = qRed(wall.pixel(first.x() + toward.x() * i, first.y() + toward.y() * j)) / 255.0;
                area += inside ? level : 1 - level;
            }
        const double radius = std::sqrt(area / (1 - Pi / 4));
        QVERIFY2(radius >= 5.5 && radius <= 10.5, qPrintable(QString::number(radius)));
    }

    // The seven walls at their places on the black field, stacked as the
    // window stacks them, against the cells of the maze.
    void playFieldFitsTheMaze()
    {
        const QSize field(forms::TwipsToPixels(form1::ClientWidth), forms::TwipsToPixels(form1::ClientHeight));
        QImage screen(field, QImage::Format_RGB32);
        screen.fill(Qt::black);
        std::vector<std::string_view> owner(std::size_t(field.width() * field.height()));
        int walls = 0;
        for (auto stored = form1::Elements.rbegin(); stored != form1::Elements.rend(); ++stored) {
            if (stored->kind != form1::Kind::Image || !IsWallPicture(stored->picture))
                continue;
            ++walls;
            const QRect place = forms::TwipsRect(stored->left, stored->top, stored->width, stored->height);
            const QImage& picture = Pic(stored->picture);
            QCOMPARE(place.size(), picture.size());
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QPoint at = place.topLeft() + QPoint(x, y);
                    if (!screen.rect().contains(at))
                        continue;
                    screen.setPixel(at, picture.pixel(x, y));
                    owner[std::size_t(at.y() * field.width() + at.x())] = stored->name;
                }
        }
        QCOMPARE(walls, 7);

        // Stacked so, no black of one wall hides the white of another: each
        // shows whole.
        for (const form1::StoredElement& stored : form1::Elements) {
            if (stored.kind != form1::Kind::Image || !IsWallPicture(stored.picture))
                continue;
            const QRect place = forms::TwipsRect(stored.left, stored.top, stored.width, stored.height);
            const QImage& picture = Pic(stored.picture);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QPoint at = place.topLeft() + QPoint(x, y);
                    if (screen.rect().contains(at) && MaxChannel(picture.pixel(x, y)) >= 64 &&
                        MaxChannel(screen.pixel(at)) < 64)
                        QFAIL(qPrintable(QLatin1String(stored.name.data(), qsizetype(stored.name.size())) +
                                         QStringLiteral(" hidden at ") + At(x, y)));
                }
        }

        // The smallest black gap, in twips, between each wall's light pixels
        // and the corridors (none given for the arch, which runs along the
        // dead end's side).
        const std::map<std::string_view, long long> gaps = {{"Image1", 50},  {"Image2", 70},  {"Image18", 80},
                                                            {"Image20", 25}, {"Image26", 15}, {"Image27", 5}};
        std::map<std::string_view, long long> smallestSquaredGap;
        std::array<std::array<bool, Columns>, Rows> holdsLight{};

        for (int y = 0; y < field.height(); ++y)
            for (int x = 0; x < field.width(); ++x) {
                const QRgb colour = screen.pixel(x, y);
                const bool light = MaxChannel(colour) >= 64;
                const TwipsBox pixel = PixelBox(x, y);
                const std::string_view name = owner[std::size_t(y * field.width() + x)];
                const auto fail = [&](const char* what) {
                    return QString(At(x, y) + QLatin1Char(' ') + QLatin1String(name.data(), qsizetype(name.size())) +
                                   QLatin1Char(' ') + QLatin1String(what));
                };
                const Cells cells = CellsUnder(pixel);
                bool inWallCell = false;
                for (int row = cells.firstRow; row <= cells.lastRow; ++row)
                    for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
                        if (IsCorridorCell(row, column) && MaxChannel(colour) > 57)
                            QFAIL(qPrintable(fail("lights a corridor")));
                        if (light && IsMargin(row, column))
                            QFAIL(qPrintable(fail("lights the margin")));
                        if (light && !IsCorridorCell(row, column)) {
                            holdsLight[row][column] = true;
                            inWallCell = true;
                        }
                    }
                if (!light)
                    continue;
                if (!inWallCell)
                    QFAIL(qPrintable(fail("lies outside the wall cells")));

                // The nearest corridor cell is one of the cells around.
                for (int row = std::max(0, cells.firstRow - 1); row <= std::min(Rows - 1, cells.lastRow + 1); ++row)
                    for (int column = std::max(0, cells.firstColumn - 1);
                         column <= std::min(Columns - 1, cells.lastColumn + 1); ++column) {
                        if (!IsCorridorCell(row, column))
                            continue;
                        const long long gap = SquaredGap(pixel, CellBox(row, column));
                        auto [smallest, fresh] = smallestSquaredGap.try_emplace(name, gap);
                        if (!fresh)
                            smallest->second = std::min(smallest->second, gap);
                    }
            }

        for (int row = 0; row < Rows; ++row)
            for (int column = 0; column < Columns; ++column)
                if (!IsCorridorCell(row, column) && !IsMargin(row, column))
                    QVERIFY2(holdsLight[row][column],
                             qPrintable(QStringLiteral("wall cell row %1, column %2 holds no white").arg(row).arg(column)));
        for (const auto& [name, gap] : gaps) {
            QVERIFY(smallestSquaredGap.count(name));
            QVERIFY2(smallestSquaredGap[name] == gap * gap,
                     qPrintable(QStringLiteral("%1: %2 twips").arg(QLatin1String(name.data())).arg(std::sqrt(double(smallestSquaredGap[name])))));
        }
    }

    void iconSizes()
    {
        const std::vector<int> sizes(assets::ApplicationIconSizes.begin(), assets::ApplicationIconSizes.end());
        QCOMPARE(sizes, (std::vector<int>{128, 96, 72, 64, 48, 32, 24, 16}));
        const QList<QSize> available = assets::ApplicationIcon().availableSizes();
        QCOMPARE(available.size(), 8);
        for (int size : sizes)
            QVERIFY(available.contains(QSize(size, size)));
    }

    void theCompiledInIconIsTheDrawing()
    {
        for (int size : assets::ApplicationIconSizes) {
            const QString file = QStringLiteral(":/icon/%1x%1/apps/%2.png")
                                     .arg(size)
                                     .arg(QLatin1String(assets::ApplicationId));
            const QImage compiled(file);
            QVERIFY2(!compiled.isNull(), qPrintable(file));
            QCOMPARE(compiled.convertToFormat(QImage::Format_ARGB32), assets::ApplicationIconImage(size));
        }
    }

    void iconImage_data()
    {
        QTest::addColumn<int>("size");
        for (int size : assets::ApplicationIconSizes)
            QTest::addRow("%d x %d", size, size) << size;
    }
    void iconImage()
    {
        QFETCH(int, size);
        const QImage icon = assets::ApplicationIconImage(size);
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        QCOMPARE(icon.depth(), 32);

        // Transparent around the ball and its shadow.
        for (QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        QCOMPARE(qAlpha(IconPixel(icon, 0.5, 0.02)), 0);
        QCOMPARE(qAlpha(IconPixel(icon, 0.03, 0.45)), 0);
        QCOMPARE(qAlpha(IconPixel(icon, 0.97, 0.45)), 0);

        // The ball's lower half: red, slightly translucent.
        for (double x : {0.3, 0.7}) {
            const QRgb red = IconPixel(icon, x, 0.6);
            QVERIFY2(qRed(red) >= 220 && qGreen(red) <= 80 && qBlue(red) <= 80, qPrintable(QString::number(red, 16)));
            QVERIFY2(std::abs(qAlpha(red) - 224) <= 12, qPrintable(QString::number(qAlpha(red))));
        }
        // Lighter toward the highlight at the upper left.
        const QRgb highlight = IconPixel(icon, 0.36, 0.28);
        QVERIFY2(qRed(highlight) >= 240 && qGreen(highlight) >= 150 && qBlue(highlight) >= 150,
                 qPrintable(QString::number(highlight, 16)));
        // The ball spans about three quarters of the width, a little above the middle.
        int left = size, right = -1, top = size, bottom = -1;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb colour = icon.pixel(x, y);
                if (qAlpha(colour) >= 200 && qRed(colour) >= 200) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            }
        const double across = double(right - left + 1) / size, middle = (top + bottom + 1) / 2.0 / size;
        QVERIFY2(across >= 0.65 && across <= 0.85, qPrintable(QString::number(across)));
        QVERIFY2(middle >= 0.38 && middle < 0.5, qPrintable(QString::number(middle)));
        // The black swirl down the middle: dark pixels above and below the centre.
        for (auto [from, to] : {std::pair(0.25, 0.45), std::pair(0.5, 0.7)}) {
            int darkest = 255;
            for (int y = int(from * size); y <= int(to * size); ++y)
                for (int x = int(0.4 * size); x <= int(0.6 * size); ++x)
                    if (qAlpha(icon.pixel(x, y)) >= 200)
                        darkest = std::min(darkest, qRed(icon.pixel(x, y)));
            QVERIFY2(darkest <= 90, qPrintable(QString::number(darkest)));
        }
        // The shadow: dark and translucent along the bottom, nearly edge to edge.
        for (double x : {0.15, 0.5, 0.85}) {
            const QRgb shadow = IconPixel(icon, x, 0.91);
            QVERIFY2(qAlpha(shadow) > 0 && qAlpha(shadow) < 200 && MaxChannel(shadow) < 60,
                     qPrintable(QString::number(shadow, 16)));
        }
    }
};

QTEST_MAIN(ArtworkTest)
#include "tst_artwork.moc"
