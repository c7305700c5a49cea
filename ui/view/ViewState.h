#pragma once
#include <cstdint>

namespace riftguard {

// Three view states as fixed 32-bit values; a zero-initialised one is Idle.
enum class ViewState : std::int32_t { Idle = 0, Presenting = 1, Closing = 2 };

}  // namespace riftguard
