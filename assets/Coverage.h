#pragma once

#include <cmath>

// Soft edges: how much of a pixel a shape covers, found by sampling the pixel
// on a regular grid of SamplesPerSide x SamplesPerSide points. Pixel (x, y)
// spans [x, x + 1) x [y, y + 1).
namespace assets {

template <int SamplesPerSide = 16, typename Inside>
double PixelCoverage(int x, int y, const Inside& inside)
{
    int hits = 0;
    for (int j = 0; j < SamplesPerSide; ++j)
        for (int i = 0; i < SamplesPerSide; ++i)
            if (inside(x + (i + 0.5) / SamplesPerSide, y + (j + 0.5) / SamplesPerSide))
                ++hits;
    return double(hits) / (SamplesPerSide * SamplesPerSide);
}

// A colour channel of `full` scaled by a coverage in [0, 1].
inline int Scaled(int full, double coverage)
{
    return static_cast<int>(std::lround(full * coverage));
}

} // namespace assets
