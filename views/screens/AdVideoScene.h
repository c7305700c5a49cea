#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object/Component.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class ShapeGraphic;

// What the local video plays: a few seconds of the battle on a loop, drawn
// with the battle's own looks. Monsters walk out of the two gates towards
// the array, the hero dashes across it and cuts each one down, and every
// kill bursts and drops a coin. It runs on real time from Restart().
class AdVideoScene : public engine::Component {
 public:
  static constexpr float kLoopSeconds = 3.2f;  // one monster's walk from its gate to its end
  static constexpr int kMonsters = 4;          // a kill every kLoopSeconds / kMonsters

  struct Actor {
    engine::Handle<ShapeGraphic> look;
    engine::Handle<ShapeGraphic> burst;
    engine::Handle<ShapeGraphic> coin;
  };
  engine::Handle<ShapeGraphic> hero;
  engine::Handle<ShapeGraphic> slash;
  engine::Handle<ShapeGraphic> runes;
  std::vector<Actor> monsters;
  float unit = 48.f;  // canvas units to one battlefield unit

  void Restart();
  // Poses everything as it stands `seconds` into the loop.
  void Pose(float seconds);
  float Elapsed() const { return m_elapsed; }

 protected:
  void Update() override;

 private:
  float m_elapsed = 0.f;
};

// The scene in a `size` box centred `offset` above the middle of `parent`.
AdVideoScene& BuildAdVideoScene(engine::World& world, engine::Transform& parent, glm::vec2 offset, glm::vec2 size);

}  // namespace riftguard
