/*
 * Draws the border, the caption and then the stored lines on each paint, so later steps cover
 * earlier ones; addLine only stores a line and schedules that paint.
 */
#include "LinedFrame.h"

#include <QPainter>
#include <QPen>
#include <qdrawutil.h>

namespace forms {

namespace {

constexpr int CaptionIndent = 6;
constexpr int CaptionPadding = 2;

} // namespace

LinedFrame::LinedFrame(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption)
{
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void LinedFrame::addLine(QLine line)
{
    lines_.push_back(line);
    update();
}

void LinedFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);

    // The border runs through the middle of the caption, which stands on a
    // gap of background.
    const QFontMetrics metrics = fontMetrics();
    // With a font height of 15 the border starts at y = 7, leaving the caption's upper half above
    // it.
    const int borderTop = metrics.height() / 2;
    qDrawShadeRect(&painter, QRect(0, borderTop, width(), height() - borderTop), palette(), true);
    const QRect caption(CaptionIndent, 0, metrics.horizontalAdvance(caption_) + 2 * CaptionPadding,
                        metrics.height());
    // Must follow the border: this fill erases the stretch of it behind the caption.
    painter.fillRect(caption, palette().button());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, caption_);

    // Flat caps keep the 2-pixel pen from lengthening a line beyond its ends.
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2, Qt::SolidLine, Qt::FlatCap));
    for (const QLine& line : lines_)
        painter.drawLine(line);
}

} // namespace forms
