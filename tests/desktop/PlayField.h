#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>

// The game's play field as the screen shows it, read by colour only: the
// eater and the dots are yellow, the chaser blue, the walls white on black,
// the points line a grey bar with dark text.
class PlayField
{
public:
    // The play field is the client area below the menu bar.
    static constexpr int Width = 762;
    static constexpr int Height = 524;

    explicit PlayField(QImage shot) : shot_(std::move(shot)) {}
    bool isValid() const { return shot_.size() == QSize(Width, Height); }

    // The pixels of the maze cell at a row and a column.
    static QRect Cell(int row, int column);
    int yellowPixels(const QRect& area) const;

    struct Blob
    {
        int pixels = 0;
        QRect bounds;
        QPointF centre;
    };
    // Every blue pixel above the points line.
    Blob blue() const;

    // The points line's bar, and the columns of it that hold dark text.
    QImage pointsLine() const;
    static bool IsInk(QRgb pixel);

private:
    QImage shot_;
};
