#include "Pictures.h"

#include <map>

// Placeholder until the drawings land: black pictures of the right sizes.
namespace assets {

namespace {

QSize SizeOf(Picture picture)
{
    switch (picture) {
    case Picture::Window: return {1, 1};
    case Picture::EaterRight:
    case Picture::EaterDown:
    case Picture::EaterLeft:
    case Picture::EaterUp: return {41, 41};
    case Picture::Chaser: return {40, 45};
    case Picture::Dot: return {10, 10};
    case Picture::Bracket: return {300, 300};
    case Picture::Bar: return {129, 52};
    case Picture::Arch: return {113, 170};
    case Picture::SquareEndBar: return {104, 61};
    case Picture::HookedU: return {340, 198};
    case Picture::Tee: return {78, 250};
    }
    return {};
}

} // namespace

const QImage& GamePicture(Picture picture)
{
    static std::map<Picture, QImage> cache;
    auto it = cache.find(picture);
    if (it == cache.end()) {
        QImage image(SizeOf(picture), QImage::Format_RGB32);
        image.fill(picture == Picture::EaterRight ? Qt::yellow : picture == Picture::Chaser ? Qt::blue : Qt::black);
        it = cache.emplace(picture, image).first;
    }
    return it->second;
}

} // namespace assets
