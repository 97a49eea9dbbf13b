#pragma once

#include <QImage>

// The figures of the play field, each drawn on black at its natural size.
namespace assets {

QImage DrawEaterFacingRight(); // 41 x 41
QImage DrawChaser();           // 40 x 45
QImage DrawDot();              // 10 x 10

} // namespace assets
