#pragma once
#include <cstdint>

namespace engine {

// xorshift32 white noise in [-1, 1): tiny, and the same everywhere for the
// same seed (which must not be 0).
struct NoiseSource {
  std::uint32_t state;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.f - 1.f;
  }
};

}  // namespace engine
