#include "Icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {

namespace {

// The drawing is laid out on a 128-unit square and scaled to each size.
constexpr double Design = 128;
constexpr int BallAlpha = 224;
constexpr QPointF BallCentre{64, 56};
constexpr double BallRadius = 48;

void PaintShadow(QPainter& painter)
{
    painter.save();
    painter.translate(64, 117);
    painter.scale(1, 0.18);
    QRadialGradient shade(QPointF(0, 0), 58);
    shade.setColorAt(0, QColor(0, 0, 0, 130));
    shade.setColorAt(0.55, QColor(0, 0, 0, 80));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(0, 0), 58, 58);
    painter.restore();
}

void PaintBall(QPainter& painter)
{
    // Lit from the upper left: white there, through pink, to red below.
    QRadialGradient body(BallCentre, BallRadius, QPointF(44, 34));
    body.setColorAt(0.0, QColor(255, 255, 255, BallAlpha));
    body.setColorAt(0.12, QColor(255, 240, 240, BallAlpha));
    body.setColorAt(0.35, QColor(255, 170, 170, BallAlpha));
    body.setColorAt(0.55, QColor(255, 95, 95, BallAlpha));
    body.setColorAt(0.72, QColor(255, 40, 40, BallAlpha));
    body.setColorAt(1.0, QColor(235, 30, 30, BallAlpha));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawEllipse(BallCentre, BallRadius, BallRadius);

    // The gloss: a soft white sheen that keeps the ball's own translucency.
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.translate(45, 33);
    painter.rotate(-40);
    QRadialGradient sheen(QPointF(0, 0), 24);
    sheen.setColorAt(0, QColor(255, 255, 255, 255));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 120));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(sheen);
    painter.scale(1, 0.6);
    painter.drawEllipse(QPointF(0, 0), 24, 24);
    painter.restore();
}

// Two curls one above the other, turning opposite ways and joined at the
// ball's centre like a drawn-out S.
QPainterPath Swirl()
{
    constexpr double Turns = 1.25, Inner = 3, Outer = 16;
    constexpr int Steps = 120;
    const double sweep = Turns * 2 * std::numbers::pi;
    const QPointF upper(BallCentre.x(), BallCentre.y() - Outer);
    const QPointF lower(BallCentre.x(), BallCentre.y() + Outer);
    QPainterPath path;
    for (int i = 0; i <= Steps; ++i) { // upper curl, from its middle outward, ending at its bottom
        const double t = double(i) / Steps;
        const double angle = std::numbers::pi / 2 - sweep * (1 - t);
        const double radius = Inner + (Outer - Inner) * t;
        const QPointF point = upper + radius * QPointF(std::cos(angle), std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    for (int i = 1; i <= Steps; ++i) { // lower curl, from its top inward, turning the other way
        const double t = double(i) / Steps;
        const double angle = -std::numbers::pi / 2 - sweep * t;
        const double radius = Outer - (Outer - Inner) * t;
        path.lineTo(lower + radius * QPointF(std::cos(angle), std::sin(angle)));
    }
    return path;
}

// The stroke keeps at least 1.3 pixels at the small sizes, so that the swirl
// still reads there.
void PaintSwirl(QPainter& painter, int size)
{
    const double width = std::max(6.5, 1.3 * Design / size);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(Swirl());
}

} // namespace

QImage ApplicationIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / Design, size / Design);
        PaintShadow(painter);
        PaintBall(painter);
        PaintSwirl(painter, size);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace assets
