#pragma once
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"
#include "engine/core/render/DrawList.h"
#include "combat/SkillTypes.h"
#include "base/Subscription.h"

namespace engine {
class GameObject;
class RectTransform;
class ShapeRenderer;
}  // namespace engine

namespace riftguard {

class Skill;

// A faint copy of the aim marker left at the cast point after a release,
// until the hero casts that skill (or gives it up, or falls).
class PendingCastMark : public engine::Component {
 public:
  engine::Handle<engine::ShapeRenderer> shape;
  std::int32_t skillID = 0;  // the skill waited for; 0 when none

  void Wait(std::int32_t id);
  void Clear();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

 private:
  float m_waited = 0.f;
  Subscription m_releaseSubscription;
};

// The aim marker on the battlefield: shows the dragged skill's area, follows
// the finger (point skills) or turns towards it (directional skills), and
// turns red where the skill may not be released. The hero reads its
// position and turn when it uses the aimed skill.
//
// A shape at scale 1 is 50 world units in radius (or width, or length); a
// skill's range value R scales it by R / 100 * 2, so the marker covers the R
// world units the skill reaches.
class WarningUI : public engine::Component {
 public:
  static constexpr float kShapeUnit = 50.f;  // world units of a shape at scale 1
  static constexpr float kRayLength = 500.f;
  // See-through, so the array's health still reads under a refused spot.
  static inline const engine::Color kForbiddenTint{1.f, 0.15f, 0.1f, 0.4f};

  engine::Handle<engine::ShapeRenderer> imgCircle;  // round or sector area
  engine::Handle<engine::ShapeRenderer> imgRectangle;
  engine::Handle<engine::ShapeRenderer> imgRectangle1, imgRectangle2;  // the split variant
  bool unableReleaseSkill = false;  // on a forbidden spot: the button refuses the release
  SkillReleaseType ty = SkillReleaseType::Automatic;
  SkillAttackRange ry = SkillAttackRange::Rotundity;
  float angle = 0.f;  // sector angle or rectangle length
  engine::Handle<engine::RectTransform> canvasRectTran;
  bool isOpen = false;
  bool isNeedJudge = false;  // may not lie on the teleportation array
  bool isCallSkill = false;  // may not lie on the hero, a beast or the array
  engine::Color defaultColor{1.f, 1.f, 1.f, 1.f};
  engine::Handle<PendingCastMark> pending;
  // Aimed with a key: follows the mouse pointer, pressed or not.
  bool followMouse = false;
  // World units round the hero the battle's camera keeps in view while the
  // marker is open, so the whole area shows.
  float areaReach = 0.f;

  // Leaves the faint mark where the marker now lies, for the hero's coming cast.
  void LeavePendingMark(std::int32_t skillID);

  // Prepares the marker for a skill at the hero's place.
  void ShowWarningCircle(const Skill& skill);
  // Opens (shows) or closes (hides) the marker.
  void SetSwitch(bool b);
  // Share of the circle shown: 1 for a round area, angle / 360 for a sector.
  float CircleFill() const;

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void SetCircleFill(float fill);
  void Tint(const engine::Color& color);
  bool IsPointPlaced() const;
};

// Adds the marker's shapes and its WarningUI to the battle's "Warning"
// object (BuildBattleScene makes it, hidden).
WarningUI& AddAimMarker(engine::GameObject& warning);

}  // namespace riftguard
