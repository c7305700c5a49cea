#include "engine/core/render/Camera.h"

#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/render/RenderSystem.h"

namespace engine {
namespace {

glm::vec2 Rotate(glm::vec2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

void Camera::OnEnable() {
  if (RenderSystem* system = GetWorld().Service<RenderSystem>()) system->Cameras().Add(*this);
}

void Camera::OnDisable() {
  if (RenderSystem* system = GetWorld().Service<RenderSystem>()) system->Cameras().Remove(*this);
}

void Camera::OnDestroy() { OnDisable(); }

Camera* Camera::Main(World& world) {
  Camera* first = nullptr;
  // The enabled cameras list themselves; a world without the render system is walked.
  RenderSystem* system = world.Service<RenderSystem>();
  for (Camera* camera : system ? system->Cameras().ActiveMembers<Camera>() : world.FindObjectsOfType<Camera>()) {
    if (!camera->IsActiveAndEnabled()) continue;
    if (camera->GetGameObject().Tag() == kMainCameraTag) return camera;
    if (!first) first = camera;
  }
  return first;
}

CameraView Camera::View() const {
  const Transform& t = GetTransform();
  const glm::vec3 position = t.Position();
  // The turn about z is read off the rotated x axis, so tilts about x or y
  // (meaningless for this camera) cannot flip it.
  const glm::vec3 right = t.Right();
  CameraView view;
  view.center = {position.x, position.y};
  view.orthographicSize = orthographicSize;
  view.rotationDegrees = glm::degrees(std::atan2(right.y, right.x));
  return view;
}

void Camera::FillFrame(FrameDrawData& frame) const {
  frame.camera = View();
  frame.clearColor = backgroundColor;
}

float Camera::PixelsPerUnit(glm::vec2 screenSize) const {
  // A zero or negative size would divide by zero; such a camera sees nothing.
  if (!(orthographicSize > 0.f) || !(screenSize.y > 0.f)) return 0.f;
  return screenSize.y / (2.f * orthographicSize);
}

glm::vec2 Camera::WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const {
  const CameraView view = View();
  const glm::vec2 offset = Rotate(glm::vec2(world) - view.center, -glm::radians(view.rotationDegrees));
  return screenSize * 0.5f + offset * PixelsPerUnit(screenSize);
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec2 screen, glm::vec2 screenSize) const {
  const CameraView view = View();
  const float pixelsPerUnit = PixelsPerUnit(screenSize);
  if (pixelsPerUnit == 0.f) return {view.center, 0.f};
  const glm::vec2 offset = (screen - screenSize * 0.5f) / pixelsPerUnit;
  const glm::vec2 world = view.center + Rotate(offset, glm::radians(view.rotationDegrees));
  return {world, 0.f};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen, glm::vec2 screenSize) const {
  const glm::vec3 onPlane = ScreenToWorldPoint(screen, screenSize);
  return Ray{{onPlane.x, onPlane.y, GetTransform().Position().z}, {0.f, 0.f, 1.f}};
}

}  // namespace engine
