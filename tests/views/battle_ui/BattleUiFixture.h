#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "combat/BattleScene.h"
#include "combat/GameController.h"
#include "combat/WarningMarker.h"
#include "views/battle_ui/BattleUiTemplates.h"
#include "views/battle_ui/WarningUI.h"
#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "combat/BattleTemplates.h"
#include "presentation/ModelController.h"
#include "data/save/PlayerDataClass.h"
#include "base/UiLayout.h"
#include "base/Util.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/StageOneBattle.h"

namespace riftguard::testing {

// Stage 1 of the shipped tables running with the aim marker, a canvas for
// widgets and a scripted finger. The headless screen is 1280 x 720: the
// canvas is 1920 x 1080 units at 2/3 pixel per unit, the field 22.5 pixels
// per world unit around the camera at (0, 0).
class BattleUiFixture : public ::testing::Test {
 protected:
  explicit BattleUiFixture(const std::string& name) : app("assets", name) {
    RegisterBattleUiTemplates(app.App().Resources());
    controller = &SetUpStageOne(app, 5);
    marker = &AddAimMarker(WarningMarker::InitWarningObj()->GetGameObject());
    engine::GameObject& canvasObject = app.World().CreateGameObjectWith<engine::RectTransform>("UICanvas");
    canvas = &canvasObject.AddComponent<engine::Canvas>();
    canvas->referenceResolution = kReferenceResolution;
    canvas->matchWidthOrHeight = kMatchWidthOrHeight;
    app.Frames(1);
  }
  ~BattleUiFixture() override { EndBattleTables(); }

  Hero& TheHero() { return *controller->hero.Get(); }
  engine::Transform& CanvasRoot() { return canvas->GetTransform(); }
  glm::vec2 ScreenSize() { return app.Platform().ScreenSize(); }
  glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) { return canvasPoint * canvas->ScaleFactor(ScreenSize()); }
  glm::vec2 WorldToScreen(const glm::vec3& world) {
    return engine::Camera::Main(app.World())->WorldToScreenPoint(world, ScreenSize());
  }
  void Seconds(float s) { app.Frames(static_cast<int>(s * 60.f + 0.5f)); }

  // The finger: each step is delivered with its own frame.
  void Touch(engine::PlatformEventKind kind, glm::vec2 screen) {
    app.Platform().Push(engine::PlatformEvent::TouchEvent(kind, 0, screen));
    app.Frames(1);
    m_finger = screen;
  }
  void Down(glm::vec2 screen) { Touch(engine::PlatformEventKind::TouchDown, screen); }
  void MoveTo(glm::vec2 screen, int steps = 4) {
    const glm::vec2 from = m_finger;
    for (int i = 1; i <= steps; ++i)
      Touch(engine::PlatformEventKind::TouchMove, from + (screen - from) * (static_cast<float>(i) / steps));
  }
  void Up() { Touch(engine::PlatformEventKind::TouchUp, m_finger); }

  testing::HeadlessApp app;
  GameController* controller = nullptr;
  WarningUI* marker = nullptr;
  engine::Canvas* canvas = nullptr;

 private:
  glm::vec2 m_finger{0.f};
};

// Names parameterised cases after their `name` field.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& c) {
  return c.param.name;
}

}  // namespace riftguard::testing
