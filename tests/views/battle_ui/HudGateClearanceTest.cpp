// The battle's camera stops where the HUD leaves the gates clear: at every
// window shape, with the camera held at the limit towards a gate while the
// hero walks about in front of it, no shown HUD graphic covers that gate or
// any other on screen.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "presentation/FieldCamera.h"
#include "views/battle_ui/BattleHudBuilder.h"
#include "tests/views/battle_ui/BattleUiFixture.h"

namespace riftguard {
namespace {

struct Shape {
  const char* name;
  glm::vec2 screen;
};

// A gate's portal glow reaches 3.4 out and its pillars 4.05 to either side.
constexpr float kGateReach = 4.05f;
constexpr float kHeroSteps = 2.f;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

class HudGateClearance : public testing::BattleUiFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  HudGateClearance() : BattleUiFixture("hud-gate-clearance") {
    app.Platform().SetScreenSize(GetParam().screen);
    hudCanvas = &BuildBattleHud(app.World(), *controller).GetTransform();
    app.Frames(3);
  }

  // Every graphic of the HUD that shows, in screen pixels, with its name.
  std::vector<std::pair<std::string, engine::Rect>> HudGraphics() {
    std::vector<std::pair<std::string, engine::Rect>> out;
    const float scale = hudCanvas->GetGameObject().GetComponent<engine::Canvas>()->ScaleFactor(ScreenSize());
    const auto add = [&](const engine::Component& graphic, float alpha) {
      const engine::GameObject& object = graphic.GetGameObject();
      if (!object.ActiveInHierarchy() || alpha <= 0.f || !graphic.GetTransform().IsChildOf(*hudCanvas)) return;
      for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (t->GetGameObject().Name() == "OffscreenMarkers") return;  // pointers, not panels
      const auto* rect = dynamic_cast<const engine::RectTransform*>(&graphic.GetTransform());
      if (!rect) return;
      const engine::Rect r = rect->WorldRect();
      out.emplace_back(object.Name(), engine::Rect{r.x * scale, r.y * scale, r.width * scale, r.height * scale});
    };
    for (const engine::Image* image : app.World().FindObjectsOfType<engine::Image>()) add(*image, image->color.a);
    for (const engine::Text* text : app.World().FindObjectsOfType<engine::Text>())
      if (!text->text.empty()) add(*text, text->color.a);
    return out;
  }

  engine::Transform* hudCanvas = nullptr;
};

TEST_P(HudGateClearance, NoShownPanelCoversAGateWithTheCameraAtTheLimitsThatShowIt) {
  engine::Camera* camera = engine::Camera::Main(app.World());
  auto* field = camera->GetGameObject().GetComponent<FieldCamera>();
  ASSERT_TRUE(field && field->hudInsets);
  std::vector<glm::vec2> gates;
  for (const engine::Transform* child : app.World().Find("Field")->GetTransform().Children())
    if (child->GetGameObject().Name() == "GateLook") gates.emplace_back(child->Position());
  ASSERT_EQ(gates.size(), 4u);
  const glm::vec2 screen = ScreenSize();
  const engine::Rect onScreen{0.f, 0.f, screen.x, screen.y};
  int checked = 0;
  for (const glm::vec2 gate : gates) {
    const glm::vec2 out = glm::normalize(gate), along(-out.y, out.x);
    // Past the gate: the camera stops at that edge, on the gate's line and a hero's few steps to either side.
    for (const float sideways : {0.f, -kHeroSteps, kHeroSteps}) {
      const glm::vec2 aim = gate + out * 100.f + along * sideways;
      field->focus = [aim] { return std::optional<FieldFocus>(FieldFocus{aim, 0.f}); };
      field->Snap();
      app.Frames(1);
      const float ppu = camera->PixelsPerUnit(screen);
      const glm::vec2 centre = camera->WorldToScreenPoint({gate, 0.f}, screen);
      const engine::Rect gateRect{centre.x - kGateReach * ppu, centre.y - kGateReach * ppu, 2.f * kGateReach * ppu,
                                  2.f * kGateReach * ppu};
      if (!Overlap(gateRect, onScreen)) continue;
      ++checked;
      for (const auto& [name, rect] : HudGraphics())
        EXPECT_FALSE(Overlap(rect, gateRect)) << name << " covers the gate at (" << gate.x << ", " << gate.y
                                              << ") with the camera at (" << camera->GetTransform().Position().x
                                              << ", " << camera->GetTransform().Position().y << ")";
    }
  }
  EXPECT_GE(checked, 4) << "each gate shows at its own limit";
}

INSTANTIATE_TEST_SUITE_P(Shapes, HudGateClearance,
                         ::testing::Values(Shape{"Wide16by9", {1280.f, 720.f}}, Shape{"Phone", {2340.f, 1080.f}},
                                           Shape{"Tablet", {1024.f, 768.f}}, Shape{"UltraWide", {2560.f, 1080.f}},
                                           Shape{"Phone19by9", {1560.f, 720.f}}),
                         [](const ::testing::TestParamInfo<Shape>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace riftguard
