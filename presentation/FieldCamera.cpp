#include "presentation/FieldCamera.h"

#include "engine/core/input/Input.h"
#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/Canvas.h"
#include "base/UiLayout.h"

namespace riftguard {

float FieldCamera::HalfHeightFor(glm::vec2 screen, float fieldHalfExtent) {
  if (screen.x <= 0.f || screen.y <= 0.f) return fieldHalfExtent;
  // The HUD's pixels per canvas unit against those of the reference height:
  // the field keeps its size in canvas units.
  const float heightScale = screen.y / kReferenceResolution.y;
  return fieldHalfExtent * heightScale / engine::FitScale(screen, kReferenceResolution);
}

void FieldCamera::LateUpdate() {
  auto* camera = GetGameObject().GetComponent<engine::Camera>();
  auto* input = GetWorld().Service<engine::Input>();
  if (!camera || !input) return;
  camera->orthographicSize = HalfHeightFor(input->ScreenSize(), fieldHalfExtent);
}

}  // namespace riftguard
