#pragma once
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/object/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "views/guide/GuideRules.h"
#include "data/tables/Guide.h"

// What the overlay's files share: the names the steps test and the small
// layout helpers, in canvas units with the origin bottom left.
namespace riftguard::guide_view {

using guide::StepType;

inline constexpr std::string_view kGameOverView = "GameOverUI";
inline constexpr std::string_view kRoguelikeView = "SelectedRogueLikeUI";
inline constexpr std::string_view kBattleSkillTarget = "Skill1";
inline constexpr float kLowFinger = 220.f;  // canvas units above the bottom edge
inline constexpr float kHandReach = 200.f;  // how far the hand reaches from its tip
inline constexpr float kPointerGap = 40.f;  // between the pointer and the dialogue
inline constexpr float kRingRadius = 85.f;
inline constexpr float kRingReach = kRingRadius * 1.12f;  // at the top of its pulse
inline constexpr float kDestinationRadius = 75.f;  // the mark at a drag's destination
inline constexpr float kWorldTargetDrift = 0.5f;   // canvas units a field target may move before the hole follows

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
