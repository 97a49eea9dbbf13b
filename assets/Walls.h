#pragma once

#include "Pictures.h"

#include <QImage>

// The white wall blocks of the play field, drawn from their table of parts.
namespace assets {

// One of Picture::Bracket ... Picture::Tee.
QImage DrawWall(Picture wall);

} // namespace assets
