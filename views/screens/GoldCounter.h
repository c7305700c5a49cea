#pragma once
#include <string>

#include <glm/vec2.hpp>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class GoldListener;

inline constexpr glm::vec2 kGoldCounterSize{340.f, 84.f};

// The gold counter: a coin, the purse and a "+" that offers a video for
// gold, in a pill placed like ui::Box.
GoldListener& BuildGoldCounter(engine::World& world, engine::Transform& parent, glm::vec2 anchor, glm::vec2 offset,
                               const std::string& name);

}  // namespace riftguard
