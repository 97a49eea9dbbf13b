/*
 * Draws the whole set of pictures on the first request and afterwards hands out references into
 * that one array. DrawAll fills it by enumerator value, turning a single eater drawing for the
 * other three directions.
 */
#include "Pictures.h"

#include "Figures.h"
#include "Walls.h"

#include <QTransform>

#include <array>

namespace assets {

namespace {

// Holds only while Tee stays the last enumerator: its value 12 gives 13 slots.
constexpr std::size_t PictureCount = std::size_t(Picture::Tee) + 1;

QImage Turned(const QImage& image, int degreesClockwise)
{
    return image.transformed(QTransform().rotate(degreesClockwise));
}

std::array<QImage, PictureCount> DrawAll()
{
    // A slot without a set call below stays a null image.
    std::array<QImage, PictureCount> pictures;
    const auto set = [&](Picture picture, QImage image) { pictures[std::size_t(picture)] = std::move(image); };

    QImage window(1, 1, QImage::Format_RGB32);
    window.fill(Qt::black);
    set(Picture::Window, window);

    const QImage eater = DrawEaterFacingRight();
    set(Picture::EaterRight, eater);
    set(Picture::EaterDown, Turned(eater, 90));
    set(Picture::EaterLeft, Turned(eater, 180));
    set(Picture::EaterUp, Turned(eater, 270));
    set(Picture::Chaser, DrawChaser());
    set(Picture::Dot, DrawDot());
    for (Picture wall : {Picture::Bracket, Picture::Bar, Picture::Arch, Picture::SquareEndBar,
                         Picture::HookedU, Picture::Tee})
        set(wall, DrawWall(wall));
    return pictures;
}

} // namespace

const QImage& GamePicture(Picture picture)
{
    static const std::array<QImage, PictureCount> pictures = DrawAll();
    return pictures[std::size_t(picture)];
}

} // namespace assets
