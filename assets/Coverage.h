#pragma once

#include <cmath>

// Soft edges: how much of a pixel a shape covers, found by sampling the pixel
// on a regular grid of SamplesPerSide x SamplesPerSide points. Pixel (x, y)
// spans [x, x + 1) x [y, y + 1).
namespace assets {

template <int SamplesPerSide = 16, typename Inside>
double PixelCoverage(int x, int y, const Inside& inside)
{
    const auto count = [&](int perSide) {
        int hits = 0;
        for (int j = 0; j < perSide; ++j)
            for (int i = 0; i < perSide; ++i)
                if (inside(x + (i + 0.5) / perSide, y + (j + 0.5) / perSide))
                    ++hits;
        return hits;
    };
    // A coarse look first: a pixel that is wholly in or out on a 4 x 4 grid
    // is taken as such (no shape here has a feature thinner than a quarter of
    // a pixel), so only pixels on an edge pay for the fine grid.
    constexpr int Coarse = 4;
    if (SamplesPerSide > Coarse) {
        const int coarse = count(Coarse);
        if (coarse == 0 || coarse == Coarse * Coarse)
            return coarse == 0 ? 0.0 : 1.0;
    }
    return double(count(SamplesPerSide)) / (SamplesPerSide * SamplesPerSide);
}

// A colour channel of `full` scaled by a coverage in [0, 1].
inline int Scaled(int full, double coverage)
{
    return static_cast<int>(std::lround(full * coverage));
}

} // namespace assets
