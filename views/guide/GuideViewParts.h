#pragma once
#include <algorithm>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "views/guide/GuideLayout.h"
#include "views/guide/GuideRules.h"
#include "data/tables/Guide.h"

// What the overlay's files share: the names the steps test and the small
// layout helpers, in canvas units with the origin bottom left.
namespace riftguard::guide_view {

using guide::StepType;

inline constexpr std::string_view kGameOverView = "GameOverUI";
inline constexpr std::string_view kRoguelikeView = "SelectedRogueLikeUI";
inline constexpr std::string_view kBattleSkillTarget = "Skill1";
inline constexpr float kRingRadius = 85.f;
// The step that teaches calling the next wave: it lights the countdown and
// its "call next wave" strip, shows a double tap on the field and passes
// once the wave is called.
inline constexpr std::string_view kWaveCallTarget = "WaveCallBtn";
inline constexpr std::string_view kWaveCallStrip = "DoubleClickObj";
// The close buttons of the views the guide closes on the way to a step's view.
inline constexpr std::string_view kClosedForThePlayer[] = {"DrawCloseBtn", "UpgradeSkillCloseBtn", "SkillCloseBtn"};
inline constexpr double kCloseEvery = 0.35;  // real seconds between two closes, as a player would tap
inline constexpr float kDoubleTapSeconds = 0.2f;  // as the battle's own double tap
inline constexpr float kDestinationRadius = 75.f;  // the mark at a drag's destination
inline constexpr float kWorldTargetDrift = 0.5f;   // canvas units a field target may move before the hole follows

// The hand of the finger whose body lies on that side of the tip.
inline std::string_view HandName(guide::HandSide side) {
  switch (side) {
    case guide::HandSide::Below: return "HandBelow";
    case guide::HandSide::Above: return "HandAbove";
    case guide::HandSide::Right: return "HandRight";
    case guide::HandSide::Left: return "HandLeft";
  }
  return "HandBelow";
}

inline engine::Rect Around(glm::vec2 centre, glm::vec2 size) {
  return {centre.x - size.x / 2.f, centre.y - size.y / 2.f, size.x, size.y};
}

// The name that stands for the hero on the field in a step's named widgets,
// and what of the screen the hero takes around its point.
inline constexpr std::string_view kHeroName = "Hero";
inline constexpr glm::vec2 kHeroOnScreenOffset{0.f, 30.f};
inline constexpr glm::vec2 kHeroOnScreenSize{220.f, 260.f};

// The rectangles of the active objects of that name under `root`; a name
// "A/B" is the child path B of each object named A.
inline void CollectNamed(const engine::Transform& root, std::string_view name, std::vector<engine::Rect>& out) {
  const std::size_t slash = name.find('/');
  const std::string_view first = name.substr(0, slash);
  for (engine::Transform* child : root.Children()) {
    const engine::GameObject& object = child->GetGameObject();
    if (!object.ActiveSelf()) continue;
    if (object.Name() == first) {
      const engine::Transform* at = slash == std::string_view::npos ? child : child->Find(name.substr(slash + 1));
      if (const auto* rect = at ? dynamic_cast<const engine::RectTransform*>(at) : nullptr;
          rect && at->GetGameObject().ActiveInHierarchy())
        out.push_back(rect->WorldRect());
      continue;
    }
    CollectNamed(*child, name, out);
  }
}

inline engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
  const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.XMax(), b.XMax()) - x, std::max(a.YMax(), b.YMax()) - y};
}

inline bool Is(const Guide& row, StepType type) { return row.Type == static_cast<std::int32_t>(type); }

inline void Show(engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get(); o && o->ActiveSelf() != shown) o->SetActive(shown);
}
inline void Show(engine::Button* button, bool shown) {
  if (button && button->GetGameObject().ActiveSelf() != shown) button->GetGameObject().SetActive(shown);
}

inline engine::RectTransform* RectOf(engine::GameObject& object) {
  return dynamic_cast<engine::RectTransform*>(&object.GetTransform());
}

inline glm::vec2 Centre(const engine::Rect& r) { return {r.x + r.width / 2.f, r.y + r.height / 2.f}; }

// A UI object lies under a canvas; anything else stands in the battle world.
inline bool IsUiObject(const engine::GameObject& object) {
  return dynamic_cast<engine::RectTransform*>(&object.GetTransform()) &&
         object.GetComponentInParent<engine::Canvas>(/*includeInactive=*/true);
}

// Puts a child of the overlay's full-screen root at a canvas point.
inline void PlaceAt(engine::RectTransform& rect, glm::vec2 canvasPoint) {
  rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
  rect.SetAnchoredPosition(canvasPoint);
}


}  // namespace riftguard::guide_view
