#include "Random.h"

#include <chrono>
#include <utility>

namespace forms {

namespace {

RandomSource*& Current()
{
    static ClockRandomSource clock;
    static RandomSource* current = &clock;
    return current;
}

} // namespace

void Randomize() { Current()->reseedFromClock(); }

float Rnd() { return Current()->next(); }

ClockRandomSource::ClockRandomSource()
    : ClockRandomSource([] {
          const auto now = std::chrono::system_clock::now().time_since_epoch();
          return int64_t{std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()};
      })
{
}

ClockRandomSource::ClockRandomSource(Clock clock) : clock_(std::move(clock)) {}

void ClockRandomSource::reseedFromClock()
{
    // Two re-seeds within the clock's resolution still start apart.
    state_ = static_cast<uint64_t>(clock_()) + 0x9e3779b97f4a7c15ULL * ++reseeds_;
}

float ClockRandomSource::next()
{
    // splitmix64: every state, however close to another, gives an unrelated output.
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // The top 24 bits make a float in [0, 1) with every value exact.
    return static_cast<float>(z >> 40) * 0x1p-24f;
}

ScopedRandomSource::ScopedRandomSource(RandomSource& source)
    : previous_(std::exchange(Current(), &source))
{
}

ScopedRandomSource::~ScopedRandomSource() { Current() = previous_; }

} // namespace forms
