#pragma once

#include "game/Form1.h"
#include "game/Module1.h"

#include <memory>

// A fresh game: its own shared state and game window, started as LoadGame
// starts it, with no window shown and no timer running.
struct GameFixture
{
    GameFixture();

    // Puts the player (and the sprite it shows) and the chaser on given cells.
    void placePlayer(int top, int left);
    void placeChaser(int top, int left);

    Module1 module1;
    Form1 form1{module1};
};
