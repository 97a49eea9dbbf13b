#pragma once

#include <cstdint>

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
    void reseedFromClock() override;
    float next() override;
    // Starts from a given state: for tests that replay a run by its seed.
    void seed(uint64_t state) { state_ = state; }

private:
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
