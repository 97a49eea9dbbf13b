/*
 * Measures a screenshot by counting pixels of given colours, in areas worked out from the game's
 * layout in twips. A null image holds no pixels, so the counts are zero and a caller can simply
 * try again.
 */
#include "PlayField.h"

#include "forms/Twips.h"

namespace {

// The points line's top, in twips of the client area.
constexpr int PointsLineTop = 7170;
constexpr int CellTwips = 620;
constexpr int FirstCellTwips = 50;

bool IsYellow(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 100; }
bool IsBlue(QRgb pixel) { return qBlue(pixel) > 120 && qRed(pixel) < 80 && qGreen(pixel) < 80; }

} // namespace

QRect PlayField::Cell(int row, int column)
{
    // Cells are multiplied out in twips before the conversion: 620 twips are 41.33 pixels, and a
    // rounded cell size would drift with the column.
    return forms::TwipsRect(FirstCellTwips + CellTwips * column, FirstCellTwips + CellTwips * row,
                            CellTwips, CellTwips);
}

int PlayField::yellowPixels(const QRect& area) const
{
    int count = 0;
    // Clipping keeps pixel() from being asked for a point outside the shot.
    const QRect inside = area.intersected(shot_.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += IsYellow(shot_.pixel(x, y));
    return count;
}

PlayField::Blob PlayField::blue() const
{
    Blob blob;
    double sumX = 0, sumY = 0;
    const int fieldBottom = forms::TwipsToPixels(PointsLineTop);
    for (int y = 0; y < fieldBottom; ++y)
        for (int x = 0; x < shot_.width(); ++x)
            if (IsBlue(shot_.pixel(x, y))) {
                ++blob.pixels;
                sumX += x;
                sumY += y;
                blob.bounds |= QRect(x, y, 1, 1);
            }
    // With no blue pixel the centre stays at (0, 0), which avoids a division by zero.
    if (blob.pixels)
        blob.centre = QPointF(sumX / blob.pixels, sumY / blob.pixels);
    return blob;
}

QImage PlayField::pointsLine() const
{
    const int top = forms::TwipsToPixels(PointsLineTop);
    return shot_.copy(0, top, Width, Height - top);
}

bool PlayField::IsInk(QRgb pixel) { return qGray(pixel) < 100; }
