#pragma once

#include <QImage>

#include <array>

// The application icon: a glossy red ball with a black swirl over a soft shadow.
namespace assets {

inline constexpr std::array<int, 8> ApplicationIconSizes = {128, 96, 72, 64, 48, 32, 24, 16};

// The icon drawn at size x size pixels, 32-bit RGBA (QImage::Format_ARGB32).
QImage ApplicationIconImage(int size);

} // namespace assets
