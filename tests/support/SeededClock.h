#pragma once

#include <QtGlobal>

#include <cstdint>

// A clock for the real generator, replayed from a seed: the four re-seeds of
// a chaser tick read it some tens of nanoseconds apart, and ticks lie 200 ms
// apart.
class SeededClock
{
public:
    explicit SeededClock(quint64 seed) : now_(int64_t(seed >> 2)) {}
    int64_t operator()()
    {
        now_ += (++reads_ % 4 == 0) ? 200'000'000 : 30 + int64_t(reads_ % 7);
        return now_;
    }

private:
    int64_t now_;
    int64_t reads_ = 0;
};

// A seed for a run of the real generator: a fresh one, or the one that
// GOBLUX_SEED gives to replay a failed run.
quint64 RunSeed();
