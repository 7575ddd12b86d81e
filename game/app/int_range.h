#pragma once
// A save may hold any int, edited or damaged: sums with a stored number stop
// at the ends of the int range instead of wrapping round.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace fryvale {

inline int saturatingAdd(int stored, int amount) {
  const int64_t sum = int64_t{stored} + amount;
  return static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace fryvale
