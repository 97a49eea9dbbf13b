#include "Form1.h"

#include "Maze.h"

#include "forms/Arithmetic.h"

namespace {

// The step of the largest weight; a tie goes to the first of right, left, up,
// down. Walled-off sides take part with the 0 they were given, so four zero
// weights step right whatever lies there.
direction::Code ChosenStep(int16_t right, int16_t left, int16_t up, int16_t down)
{
    if (right >= left && right >= up && right >= down)
        return direction::Right;
    if (left > right && left >= up && left >= down)
        return direction::Left;
    if (up > right && up > left && up >= down)
        return direction::Up;
    return direction::Down; // down beats the other three
}

// The distance between the player and the chaser on one axis, and the side
// (0: the player's coordinate is the greater, 1: the smaller). Where the two
// stand level both keep what an earlier tick found.
void MeasureAxis(float player, float chaser, int16_t& distance, int16_t& side)
{
    if (player > chaser) {
        distance = forms::ToInt16(forms::SingleSub(player, chaser));
        side = 0;
    }
    if (player < chaser) {
        distance = forms::ToInt16(forms::SingleSub(chaser, player));
        side = 1;
    }
}

bool WithinGrid(float coordinate, int16_t first, int16_t last)
{
    return coordinate >= forms::ToSingle(first) && coordinate <= forms::ToSingle(last);
}

} // namespace

void Form1::ChaserTick()
{
    // The chaser borrows the position under test for its own cell's lookup.
    SavedTop = module1_.PosTop;
    SavedLeft = module1_.PosLeft;
    module1_.PosTop = forms::ToInt16(Picture5.top());
    module1_.PosLeft = forms::ToInt16(Picture5.left());
    module1_.ClassifyCell();

    MeasureAxis(forms::ToSingle(SavedTop), Picture5.top(), DistV, SideV);
    MeasureAxis(forms::ToSingle(SavedLeft), Picture5.left(), DistH, SideH);

    // Toward the player along the axis of the larger distance; equal
    // distances keep the previous hunt direction.
    if (DistV > DistH && SideV == 0)
        module1_.HuntDir = direction::Down;
    if (DistV > DistH && SideV == 1)
        module1_.HuntDir = direction::Up;
    if (DistV < DistH && SideH == 0)
        module1_.HuntDir = direction::Right;
    if (DistV < DistH && SideH == 1)
        module1_.HuntDir = direction::Left;

    module1_.DrawWeights();

    const direction::Code step = ChosenStep(module1_.WeightRight, module1_.WeightLeft,
                                            module1_.WeightUp, module1_.WeightDown);
    // A step that would leave the grid is not made: off the grid no cell kind
    // applies, and the position would drift toward the end of the 16-bit range.
    if (maze::LeftStep(step) != 0) {
        const float left = forms::SingleAdd(Picture5.left(), forms::ToSingle(maze::LeftStep(step)));
        if (WithinGrid(left, maze::ColumnLeft(0), maze::ColumnLeft(maze::Columns - 1))) {
            Picture5.setLeft(left);
            module1_.LastMove = step;
        }
    } else {
        const float top = forms::SingleAdd(Picture5.top(), forms::ToSingle(maze::TopStep(step)));
        if (WithinGrid(top, maze::RowTop(0), maze::RowTop(maze::Rows - 1))) {
            Picture5.setTop(top);
            module1_.LastMove = step;
        }
    }

    module1_.PosTop = SavedTop;
    module1_.PosLeft = SavedLeft;
}
