#include "Module1.h"

#include "Maze.h"

#include "forms/Arithmetic.h"
#include "forms/Random.h"

#include <cmath>

namespace {

constexpr int16_t MomentumBonus = 2; // for the direction of the previous step
constexpr int16_t HuntBonus = 8;     // for the direction toward the player

// Whether the chaser's weight for crossing `side` is set to 0. A kind-0 cell is
// solid on all four sides for the player, but closes only its right and left
// to the chaser, so that a chaser that strayed into one can leave it up or down.
bool ClosedToChaser(int16_t kind, direction::Code side)
{
    if (kind == 0)
        return side == direction::Left || side == direction::Right;
    return maze::IsWalled(kind, side);
}

void AddIf(bool holds, int16_t& weight, int16_t bonus)
{
    if (holds)
        weight = forms::CheckedAdd(weight, bonus);
}

} // namespace

void Module1::DrawWeights()
{
    // A fresh re-seed right before each draw: no weight keeps anything from
    // the previous call.
    for (int16_t* weight : {&WeightRight, &WeightLeft, &WeightUp, &WeightDown}) {
        forms::Randomize();
        const float scaled = forms::SingleMul(forms::Rnd(), 10.0f);
        *weight = forms::ToInt16(std::floor(scaled));
    }

    AddIf(LastMove == direction::Right, WeightRight, MomentumBonus);
    AddIf(LastMove == direction::Left, WeightLeft, MomentumBonus);
    AddIf(LastMove == direction::Up, WeightUp, MomentumBonus);
    AddIf(LastMove == direction::Down, WeightDown, MomentumBonus);

    AddIf(HuntDir == direction::Down, WeightDown, HuntBonus);
    AddIf(HuntDir == direction::Up, WeightUp, HuntBonus);
    AddIf(HuntDir == direction::Right, WeightRight, HuntBonus);
    AddIf(HuntDir == direction::Left, WeightLeft, HuntBonus);

    // Last, so that no bonus opens a walled-off side.
    if (ClosedToChaser(CellKind, direction::Down))
        WeightDown = 0;
    if (ClosedToChaser(CellKind, direction::Up))
        WeightUp = 0;
    if (ClosedToChaser(CellKind, direction::Right))
        WeightRight = 0;
    if (ClosedToChaser(CellKind, direction::Left))
        WeightLeft = 0;
}
