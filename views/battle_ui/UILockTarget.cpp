/*
 * Carries the target's world position through the main camera to the screen, then to canvas units,
 * then into the parent's local space. Without a target, camera or input the element stays where it
 * last was.
 */
#include "views/battle_ui/UILockTarget.h"

#include "engine/core/input/Input.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"

namespace riftguard {

void UILockTarget::LateUpdate() {
  const engine::Transform* target = lockTarget.Get();
  if (!target) return;
  engine::World& world = GetWorld();
  const engine::Camera* camera = engine::Camera::Main(world);
  const engine::Input* input = world.Service<engine::Input>();
  if (!camera || !input) return;
  const glm::vec2 screenSize = input->ScreenSize();
  const glm::vec2 screen = camera->WorldToScreenPoint(target->Position(), screenSize);
  auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
  const engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
  // Outside a canvas there is nothing to convert to, so the screen point itself becomes the
  // position.
  if (!rect || !canvas) {
    GetTransform().SetPosition({screen, 0.f});
    return;
  }
  const glm::vec2 canvasPoint = canvas->ScreenToCanvas(screen, screenSize);
  const engine::RectTransform* parent = rect->ParentRect();
  const glm::vec2 local = parent ? parent->CanvasToLocal(canvasPoint) : canvasPoint;
  // The element's own z is kept; only its place in the plane follows the target.
  rect->SetLocalPosition({local, rect->LocalPosition().z});
}

}  // namespace riftguard
