#include "views/battle_ui/HudFieldClearance.h"

#include <algorithm>
#include <string_view>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "views/battle_ui/SkillUI.h"

namespace riftguard {
namespace {

// The panels of the battle's HUD, whether shown now or later (the skill
// buttons are the children of "SkillPanel"); views that open over the
// battle hold it.
constexpr std::string_view kPanelNames[] = {"HeroPanel",    "WavePanel",     "XpPanel",     "ArrayPanel",
                                            "StagePanel",   "GoldPanel",     "TimeSpeedBtn", "SettingButton",
                                            "BigMovePanel", "WaveCallBtn",   "DoubleClickObj"};
constexpr std::string_view kSkillColumn = "SkillPanel";

}  // namespace

ScreenInsets InsetsOf(const std::vector<engine::Rect>& panelsOnScreen, glm::vec2 screen) {
  ScreenInsets insets;
  for (const engine::Rect& r : panelsOnScreen) {
    const float left = r.XMax(), right = screen.x - r.x, bottom = r.YMax(), top = screen.y - r.y;
    const float side = std::min(left, right), level = std::min(bottom, top);
    if (side <= level) {
      float& band = left <= right ? insets.left : insets.right;
      band = std::max(band, side);
    } else {
      float& band = bottom <= top ? insets.bottom : insets.top;
      band = std::max(band, level);
    }
  }
  return insets;
}

HudPanels::HudPanels(engine::Canvas& canvas) : m_canvas(&canvas) {
  const engine::Transform& root = canvas.GetTransform();
  const auto add = [this](engine::Transform* t) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) m_panels.emplace_back(rect);
  };
  for (std::string_view name : kPanelNames) add(root.FindDescendant(name));
  if (engine::Transform* column = root.FindDescendant(kSkillColumn))
    for (engine::Transform* button : column->Children()) add(button);
}

std::vector<engine::Rect> HudPanels::OnScreen(glm::vec2 screen, bool shownOnly) const {
  std::vector<engine::Rect> out;
  engine::Canvas* canvas = m_canvas.Get();
  if (!canvas) return out;
  canvas->ApplyScreenSize(screen);  // the window may have changed since the HUD was laid out
  const float scale = canvas->ScaleFactor(screen);
  for (const auto& handle : m_panels) {
    const engine::RectTransform* rect = handle.Get();
    if (!rect || (shownOnly && !rect->GetGameObject().ActiveInHierarchy())) continue;
    // Shown or not: the camera keeps still when the countdown, the big move
    // or the column (hidden for an aim) come and go. Only empty slots are left out.
    if (const auto* button = rect->GetGameObject().GetComponent<SkillUI>(); button && !button->GetSkill()) continue;
    const engine::Rect r = rect->WorldRect();
    out.push_back({r.x * scale, r.y * scale, r.width * scale, r.height * scale});
  }
  return out;
}

void KeepFieldClearOfHud(engine::World& world, engine::Canvas& canvas) {
  engine::Camera* camera = engine::Camera::Main(world);
  FieldCamera* field = camera ? camera->GetGameObject().GetComponent<FieldCamera>() : nullptr;
  if (!field) return;
  field->hudInsets = [panels = HudPanels(canvas)](glm::vec2 screen) {
    return InsetsOf(panels.OnScreen(screen), screen);
  };
}

}  // namespace riftguard
