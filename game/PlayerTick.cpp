#include "Form1.h"

#include "Maze.h"

#include "forms/Arithmetic.h"
#include "forms/KeyRecord.h"

namespace {

// One arrow key's step, and which of Picture1 to Picture4 (0 to 3) faces that
// way.
struct KeyStep
{
    int virtualKey;
    direction::Code way;
    int sprite;
};

// In the order in which every tick polls the keys.
constexpr KeyStep KeySteps[] = {
    {forms::VK_DOWN, direction::Down, 1},
    {forms::VK_RIGHT, direction::Right, 0},
    {forms::VK_UP, direction::Up, 3},
    {forms::VK_LEFT, direction::Left, 2},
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
        if (!pressed || maze::IsWalled(module1_.CellKind, step.way))
            continue;
        module1_.PosTop = forms::CheckedAdd(module1_.PosTop, maze::TopStep(step.way));
        module1_.PosLeft = forms::CheckedAdd(module1_.PosLeft, maze::LeftStep(step.way));
        forms::PictureBox& sprite = *eaters_[step.sprite];
        sprite.setTop(forms::ToSingle(module1_.PosTop));
        sprite.setLeft(forms::ToSingle(module1_.PosLeft));
        for (forms::PictureBox* eater : eaters_)
            eater->setVisible(eater == &sprite);
    }
}
