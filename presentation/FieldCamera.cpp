#include "presentation/FieldCamera.h"

#include <algorithm>

#include "engine/core/input/Input.h"
#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"

namespace riftguard {

void FieldCamera::LateUpdate() {
  auto* camera = GetGameObject().GetComponent<engine::Camera>();
  auto* input = GetWorld().Service<engine::Input>();
  if (!camera || !input) return;
  const glm::vec2 screen = input->ScreenSize();
  const float aspect = screen.y > 0.f ? screen.x / screen.y : 1.f;
  // A narrow window is fitted by its width, a wide one by its height.
  camera->orthographicSize = std::max(fieldHalfExtent, fieldHalfExtent / std::max(aspect, 0.1f));
}

}  // namespace riftguard
