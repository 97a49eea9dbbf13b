#include "Surface.h"

#include <QPaintEvent>
#include <QPainter>

namespace forms {

Surface::Surface(QSize pixels, QColor background, const QImage* backgroundPicture,
                 std::vector<Element*> frontToBack, QWidget* parent)
    : QWidget(parent), background_(background), backgroundPicture_(backgroundPicture),
      elements_(std::move(frontToBack))
{
    setFixedSize(pixels);
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (Element* element : elements_)
        element->attach(this);
}

Surface::~Surface() { detach(); }

void Surface::detach()
{
    for (Element* element : elements_)
        element->attach(nullptr);
    elements_.clear();
}

void Surface::invalidate(const QRect& pixels) { update(pixels); }

void Surface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Rectangle by rectangle: a plain clip is cheaper than a region, and an
    // element that only meets the region's bounding box is not painted.
    for (const QRect& dirty : event->region()) {
        painter.setClipRect(dirty);
        painter.fillRect(dirty, background_);
        if (backgroundPicture_)
            painter.drawImage(0, 0, *backgroundPicture_);
        for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
            const Element& element = **it;
            if (element.isVisible() && element.pixelRect().intersects(dirty))
                element.paint(painter, palette());
        }
    }
}

} // namespace forms
