#pragma once

#include <cstdint>
#include <functional>

namespace forms {

// The run time's pseudo-random generator.
void Randomize();  // re-seeds from the system clock
float Rnd();       // the next value r, 0 <= r < 1

// What Randomize and Rnd use. The default reads the clock in nanoseconds at
// every re-seed; a test puts a scripted source in place for the life of a
// ScopedRandomSource.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    virtual float next() = 0;
};

class ClockRandomSource : public RandomSource
{
public:
    // A clock reading in nanoseconds.
    using Clock = std::function<int64_t()>;

    // Reads the system clock.
    ClockRandomSource();
    // Reads the given clock instead: a test that replays a run by its seed
    // hands in a clock that starts at the seed.
    explicit ClockRandomSource(Clock clock);

    void reseedFromClock() override;
    float next() override;

private:
    Clock clock_;
    uint64_t state_ = 0;
    uint64_t reseeds_ = 0;
};

class ScopedRandomSource
{
public:
    explicit ScopedRandomSource(RandomSource& source);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    RandomSource* previous_;
};

} // namespace forms
