/*
 * Starts a windowless game and sets positions directly, without playing moves.
 */
#include "GameFixture.h"

#include "forms/KeyRecord.h"

GameFixture::GameFixture()
{
    // The key record outlives each fixture, so an earlier test's keys would linger.
    forms::KeyRecord::instance().clear();
    form1.LoadGame();
}

void GameFixture::placePlayer(int top, int left)
{
    module1.PosTop = static_cast<int16_t>(top);
    module1.PosLeft = static_cast<int16_t>(left);
    form1.Picture1.setTop(float(top));
    form1.Picture1.setLeft(float(left));
}

void GameFixture::placeChaser(int top, int left)
{
    form1.Picture5.setTop(float(top));
    form1.Picture5.setLeft(float(left));
}
