#pragma once

#include <cstdint>

// The state that the ticks share, and the two procedures that work on it.
struct Module1
{
    // Kind (0..12) of the cell at (PosTop, PosLeft) as the last lookup found it.
    int16_t CellKind = 0;
    // The position under test, in twips: the player's, except while a chaser
    // tick borrows it for the chaser's.
    int16_t PosTop = 0;
    int16_t PosLeft = 0;
    // The chaser's scores for its four possible steps.
    int16_t WeightRight = 0;
    int16_t WeightLeft = 0;
    int16_t WeightUp = 0;
    int16_t WeightDown = 0;
    // Direction codes (direction::Code): the chaser's previous step and the way
    // toward the player.
    uint8_t LastMove = 0;
    uint8_t HuntDir = 0;

    // Stores the kind of the cell whose upper-left corner is exactly
    // (PosTop, PosLeft) in CellKind; any other position leaves it as it was.
    void ClassifyCell();

    // Scores the chaser's four steps: a fresh draw of 0..9 each, +2 for the
    // previous step, +8 toward the player, 0 where the cell walls it off.
    void DrawWeights();
};
