#include "Form1.h"

#include "Maze.h"

#include "forms/Arithmetic.h"
#include "forms/KeyRecord.h"

namespace {

// One arrow key's step: the side of the cell it crosses, the move, and which
// of Picture1 to Picture4 (0 to 3) faces that way.
struct KeyStep
{
    int virtualKey;
    maze::Side side;
    bool vertical;
    int16_t delta;
    int sprite;
};

// In the order in which every tick polls the keys.
constexpr KeyStep KeySteps[] = {
    {forms::VK_DOWN, maze::Down, true, maze::CellSize, 1},
    {forms::VK_RIGHT, maze::Right, false, maze::CellSize, 0},
    {forms::VK_UP, maze::Up, true, -maze::CellSize, 3},
    {forms::VK_LEFT, maze::Left, false, -maze::CellSize, 2},
};

} // namespace

void Form1::PlayerTick()
{
    // Every step of the tick is judged by the cell the player stood in when it
    // began, so several keys can carry the player one cell diagonally.
    module1_.ClassifyCell();
    for (const KeyStep& step : KeySteps) {
        // The key is queried first whatever the cell: a press into a wall is
        // consumed and lost.
        const bool pressed = (forms::GetAsyncKeyState(step.virtualKey) & 1) == 1;
        if (!pressed || maze::IsWalled(module1_.CellKind, step.side))
            continue;
        int16_t& coordinate = step.vertical ? module1_.PosTop : module1_.PosLeft;
        coordinate = forms::CheckedAdd(coordinate, step.delta);
        forms::PictureBox& sprite = *eaters_[step.sprite];
        sprite.setTop(forms::ToSingle(module1_.PosTop));
        sprite.setLeft(forms::ToSingle(module1_.PosLeft));
        for (forms::PictureBox* eater : eaters_)
            eater->setVisible(eater == &sprite);
    }
}
