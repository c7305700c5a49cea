#include "presentation/TransformLook.h"

#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"
#include "presentation/ShapeMotion.h"
#include "presentation/ShapeParts.h"

namespace riftguard {
namespace {

constexpr const char* kLookName = "TransformLook";
constexpr int kOverlayOrder = 200;  // over the whole battlefield, under the HUD

// The look is sized for the camera's view when it opens; the camera pulls
// out for the transformed hero, so the look grows with the view.
class GrowWithView : public engine::Component {
 public:
  bool UsesUpdate() const override { return false; }  // LateUpdate only
  float builtFor = 1.f;  // the camera's half height the look was sized for

 protected:
  void LateUpdate() override {
    engine::Transform* parent = GetTransform().Parent();
    const auto* camera = parent ? parent->GetGameObject().GetComponent<engine::Camera>() : nullptr;
    if (camera && builtFor > 0.f) GetTransform().SetLocalScale(glm::vec3(camera->orthographicSize / builtFor));
  }
};

engine::Transform* FindLook(engine::World& world) {
  engine::Camera* camera = engine::Camera::Main(world);
  return camera ? camera->GetTransform().Find(kLookName) : nullptr;
}

}  // namespace

bool TransformLookShown(engine::World& world) { return FindLook(world) != nullptr; }

void SetTransformLook(engine::World& world, bool on) {
  engine::Transform* existing = FindLook(world);
  if (!on) {
    if (existing) world.Destroy(existing->GetGameObject());
    return;
  }
  engine::Camera* camera = engine::Camera::Main(world);
  if (existing || !camera) return;
  engine::GameObject& look = world.CreateGameObject(kLookName, &camera->GetTransform());
  engine::Transform& t = look.GetTransform();
  const float h = camera->orthographicSize;
  look.AddComponent<GrowWithView>().builtFor = h;
  // Wide enough for any screen shape the game runs on.
  auto& wash = AddShapePart(world, t, Box("Wash", {h * 5.f, h * 2.5f}, {0.5f, 0.5f}, {0.45f, 0.15f, 0.75f, 0.16f}), kOverlayOrder);
  auto& washPulse = wash.GetGameObject().AddComponent<ShapeMotion>();
  washPulse.glow = 0.35f;
  washPulse.periodSeconds = 2.5f;
  // Bands of rising darkness from the middle out, a stepped vignette.
  const float steps[] = {0.85f, 1.05f, 1.3f, 1.6f};
  for (float s : steps) {
    ShapePart band = Band("Vignette", h * s, h * 4.f, {0.12f, 0.02f, 0.2f, 0.16f});
    auto& shape = AddShapePart(world, t, band, kOverlayOrder);
    auto& breathe = shape.GetGameObject().AddComponent<ShapeMotion>();
    breathe.pulse = 0.02f;
    breathe.periodSeconds = 2.5f;
  }
}

}  // namespace riftguard
