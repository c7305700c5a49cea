#pragma once
#include <glm/glm.hpp>

#include "combat/BaseRole.h"
#include "engine/core/object/Component.h"

namespace riftguard {

// Moves its object at constant speed towards a point or a unit it follows
// (bullets, travelling balls, the sprint).
class ToMove : public engine::Component {
 public:
  float speed = 1.f;  // units per second
  glm::vec3 to{0.f};
  engine::Handle<BaseRole> target;  // when set, `to` follows it
  float duration = 0.f;             // lifetime; 0 or less: until `to` is reached
  bool useWorldPos = true;
  bool isDestory = true;  // destroy the object at the end, else disable this
  bool UseNormalScaleTime = true;
  float t = 0.f;

 protected:
  void Update() override;

 private:
  void End();
};

}  // namespace riftguard
