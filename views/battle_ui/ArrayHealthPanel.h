#pragma once

#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"

namespace engine {
class Image;
class Slider;
class Text;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class TeleportationArray;

// The teleportation array's health in the HUD, right of the experience
// panel: the array's blue ring, a bar and "left/most", flashing red when a
// teleport gets through. It reads the running battle's array, so the array's
// state shows wherever the camera looks.
class ArrayHealthPanel : public engine::Component {
 public:
  bool UsesUpdate() const override { return false; }  // LateUpdate only
  engine::Handle<engine::Slider> bar;
  engine::Handle<engine::Text> label;
  engine::Handle<engine::Image> flash;

 protected:
  void LateUpdate() override;

 private:
  TeleportationArray* Array();
  engine::Handle<TeleportationArray> m_array;
};

// Builds the panel under the HUD canvas `root`.
ArrayHealthPanel& BuildArrayHealthPanel(engine::World& world, engine::Transform& root);

}  // namespace riftguard
