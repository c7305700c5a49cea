#pragma once
#include <glm/vec2.hpp>

namespace riftguard {

// The game is laid out for a landscape phone at 1920 x 1080 and keeps its
// height: wider screens get more room at the sides.
inline constexpr glm::vec2 kReferenceResolution{1920.f, 1080.f};
inline constexpr float kMatchWidthOrHeight = 1.f;

}  // namespace riftguard
