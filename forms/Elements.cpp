/*
 * Keeps elements' positions in twips and draws them in pixels. A setter stores the new state and,
 * where the screen is affected, hands the pixel box to the attached sink through repaint(); it
 * draws nothing itself. The drawing is in paint(), which clips to the element's box and restores
 * the painter afterwards, so one element's clip or pen does not reach the next.
 */
#include "Elements.h"

#include "Twips.h"

#include <QPainter>
#include <QPalette>

namespace forms {

void Element::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    // Needed for hiding as well as showing, since what lies beneath a hidden element must be
    // redrawn. visible_ is therefore not consulted here.
    repaint(pixelRect());
}

void Element::repaint(const QRect& pixels) const
{
    if (sink_ && !pixels.isEmpty())
        sink_->invalidate(pixels);
}

PictureBox::PictureBox(QString name, float left, float top, float width, float height,
                       const QImage* picture)
    : Element(std::move(name)), left_(left), top_(top), width_(width), height_(height),
      picture_(picture)
{
}

void PictureBox::setTop(float top) { move(left_, top); }

void PictureBox::setLeft(float left) { move(left, top_); }

void PictureBox::move(float left, float top)
{
    // Taken before the fields change, because pixelRect() is computed from them and the old box
    // must be repainted to erase the element there.
    const QRect before = pixelRect();
    left_ = left;
    top_ = top;
    const QRect after = pixelRect();
    // A step too small to change the pixel box repaints nothing, but its exact position is kept,
    // so that small steps add up.
    if (isVisible() && after != before) {
        repaint(before);
        repaint(after);
    }
}

QRect PictureBox::pixelRect() const { return TwipsRect(left_, top_, width_, height_); }

void PictureBox::paint(QPainter& painter, const QPalette& palette) const
{
    const QRect box = pixelRect();
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    // A picture smaller than the box, say 20x20 in 30x30, leaves an uncovered margin that gets the
    // button colour; a missing picture leaves the whole box to fill.
    if (!picture_ || picture_->width() < box.width() || picture_->height() < box.height())
        painter.fillRect(box, palette.button());
    if (picture_)
        painter.drawImage(box.topLeft(), *picture_);
    painter.restore();
}

Image::Image(QString name, int left, int top, int width, int height, const QImage* picture)
    : Element(std::move(name)), left_(left), top_(top), width_(width), height_(height),
      picture_(picture)
{
}

QRect Image::pixelRect() const { return TwipsRect(left_, top_, width_, height_); }

void Image::paint(QPainter& painter, const QPalette&) const
{
    if (!picture_)
        return;
    painter.save();
    painter.setClipRect(pixelRect(), Qt::IntersectClip);
    painter.drawImage(pixelRect().topLeft(), *picture_);
    painter.restore();
}

Label::Label(QString name, int left, int top, int width, int height)
    : Element(std::move(name)), left_(left), top_(top), width_(width), height_(height)
{
}

void Label::setCaption(const QString& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    // A hidden label still stores its text; setVisible(true) requests the repaint that shows it.
    if (isVisible())
        repaint(pixelRect());
}

QRect Label::pixelRect() const { return TwipsRect(left_, top_, width_, height_); }

void Label::paint(QPainter& painter, const QPalette& palette) const
{
    const QRect box = pixelRect();
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    // The fill comes before the text so that a shorter caption leaves no remains of the longer
    // one.
    painter.fillRect(box, palette.button());
    painter.setPen(palette.buttonText().color());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption_);
    painter.restore();
}

} // namespace forms
