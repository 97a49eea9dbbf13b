/*
 * Paints a button from up to three pictures, chosen afresh at each paint from the enabled and
 * pressed state. The setters store a picture and schedule a repaint. The size hint follows the
 * normal picture alone, so the other two are centred in whatever size results.
 */
#include "PictureButton.h"

#include <QPainter>
#include <QPen>
#include <qdrawutil.h>

namespace forms {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer erases the background, so paintEvent must fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureButton::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureButton::setPressedPicture(const QImage& picture)
{
    pressedPicture_ = picture;
    update();
}

void PictureButton::setDisabledPicture(const QImage& picture)
{
    disabledPicture_ = picture;
    update();
}

QSize PictureButton::sizeHint() const { return picture_.size(); }

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());

    const bool down = isDown();
    const QImage* shown = &picture_;
    // Disabled wins over pressed; a missing state picture falls back to the normal one.
    if (!isEnabled() && !disabledPicture_.isNull())
        shown = &disabledPicture_;
    else if (down && !pressedPicture_.isNull())
        shown = &pressedPicture_;
    const bool pushedLook = down && shown == &picture_;

    // Centred; a picture larger than the button loses its edges.
    QPoint topLeft((width() - shown->width()) / 2, (height() - shown->height()) / 2);
    if (pushedLook)
        topLeft += QPoint(1, 1);
    painter.drawImage(topLeft, *shown);
    if (pushedLook)
        qDrawShadePanel(&painter, rect(), palette(), true, 1);

    if (hasFocus()) {
        // A dotted rectangle inside the edge, whatever gave the focus.
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // An outline covers one pixel more than its width: on a 40-pixel button it spans 3 to 36,
        // leaving three pixels on both sides.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

} // namespace forms
