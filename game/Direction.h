#pragma once

#include <cstdint>

// The codes of the chaser's steps, as LastMove and HuntDir hold them.
namespace direction {

inline constexpr uint8_t None = 0;  // no step yet: earns no bonus
inline constexpr uint8_t Down = 1;  // top + 620
inline constexpr uint8_t Up = 2;    // top - 620
inline constexpr uint8_t Right = 3; // left + 620
inline constexpr uint8_t Left = 4;  // left - 620

} // namespace direction
