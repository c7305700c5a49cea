#pragma once
#include <cstdint>
#include <limits>

namespace riftguard {

// Gold stops at the largest amount the save can hold instead of wrapping
// to a negative purse; it never falls below zero either.
inline std::int32_t AddGold(std::int32_t gold, std::int64_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(gold) + amount;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < 0) return 0;
  return static_cast<std::int32_t>(sum);
}

}  // namespace riftguard
