#pragma once

#include <QLabel>

namespace forms {

// A label without a border: its text in the button-text colour on an opaque
// button-face background, starting at the top of the box and wrapped at word
// boundaries; what does not fit the box's height is cut off.
class PlainLabel : public QLabel
{
public:
    PlainLabel(const QString& caption, Qt::Alignment horizontal, QWidget* parent);
};

} // namespace forms
