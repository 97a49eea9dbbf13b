#pragma once

#include <QElapsedTimer>
#include <QTest>

// Polls a condition until it holds or the time is up.
template <typename Condition>
bool WaitFor(Condition condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qSleep(20);
    }
    return true;
}
