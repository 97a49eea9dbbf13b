#pragma once

#include "Elements.h"

#include <QWidget>

#include <vector>

namespace forms {

// The client area of a window whose elements are plain objects: it paints
// them back to front over its background colour and picture, clipped to
// itself, and repaints only the rectangles that its elements report changed.
class Surface : public QWidget, public RepaintSink
{
public:
    // frontToBack: the elements in stacking order, the frontmost first.
    Surface(QSize pixels, QColor background, const QImage* backgroundPicture,
            std::vector<Element*> frontToBack, QWidget* parent = nullptr);
    ~Surface() override;

    // Stops listening to the elements; they may change on without it.
    void detach();
    void invalidate(const QRect& pixels) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    const QImage* backgroundPicture_;
    std::vector<Element*> elements_;
};

} // namespace forms
