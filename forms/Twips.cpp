/*
 * Converts layout numbers in twips to whole pixels.
 */
#include "Twips.h"

#include <cmath>

namespace forms {

int TwipsToPixels(double twips)
{
    // Halves round away from zero: 7.5 twips give 1 pixel, -7.5 give -1.
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

QRect TwipsRect(double left, double top, double width, double height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

} // namespace forms
