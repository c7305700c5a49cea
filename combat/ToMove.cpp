/*
 * Steps an object towards a point or a followed unit each frame and ends the motion on arrival, on
 * timeout or when the unit is lost. Ending destroys the object or just disables this component.
 */
#include "combat/ToMove.h"

#include "combat/StepTowards.h"
#include "engine/core/object/World.h"

namespace riftguard {

void ToMove::Update() {
  // A set id with no live unit means the target was lost; a null id means there never was one, and
  // `to` stays fixed.
  if (!target.Id().IsNull()) {
    BaseRole* followed = target.Get();
    // A homing bullet whose unit is gone or dead ends at once.
    if (!followed || followed->IsDead()) {
      End();
      return;
    }
    to = followed->GetTransform().Position();
  }
  const engine::Time& time = GetWorld().GetTime();
  const float dt = UseNormalScaleTime ? time.DeltaTime() : time.UnscaledDeltaTime();
  engine::Transform& transform = GetTransform();
  const glm::vec3 current = useWorldPos ? transform.Position() : transform.LocalPosition();
  const glm::vec3 next = StepTowards(current, to, speed * dt);
  if (useWorldPos)
    transform.SetPosition(next);
  else
    transform.SetLocalPosition(next);
  // With a duration, arrival ends nothing: the object stays at `to` until time runs out. Without
  // one, exact comparison works because StepTowards returns the target itself once within reach.
  if (duration > 0.f) {
    t += time.DeltaTime();
    if (t >= duration) End();
  } else if (next == to) {
    End();
  }
}

void ToMove::End() {
  if (isDestory)
    GetWorld().Destroy(GetGameObject());
  else
    SetEnabled(false);
}

}  // namespace riftguard
