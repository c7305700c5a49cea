#pragma once
#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

#include "views/kit/DragEvent.h"
#include "engine/core/object/Object.h"
#include "engine/core/render/DrawList.h"
#include "base/Subscription.h"

namespace engine {
class GameObject;
class Image;
class Text;
class World;
}  // namespace engine

namespace riftguard {

class Hero;
class IconTile;
class SkeletonGraphic;
class Skill;
class WarningUI;

// One equipped-skill button of the battle. Dragging out of it aims the
// skill with the aim marker and slows the world; releasing outside the
// cancel zone makes the hero release the skill. Once the hero has released
// it the button pays the energy and cools down; a long press shows the
// skill's card (the controller's ShowSkillDetail, at the button's canvas
// position). The button's pivot is its right edge at mid height; the
// rectangles are compared in canvas units.
class SkillUI : public DragEvent {
 public:
  static constexpr std::int32_t kNotEnoughEnergyTextId = 854;
  static constexpr std::int32_t kRefusedSpotTextId = 880;
  static constexpr float kAimTimeSpeed = 0.6f;
  static constexpr float kGlowAppearSeconds = 0.6f;
  // The look of cooling down and of the grey icon.
  static inline const engine::Color kGreyMaterial{0.42f, 0.42f, 0.45f, 1.f};

  engine::Handle<engine::Image> icon_gray;
  engine::Handle<engine::Image> maskImg;  // fill 0 to 1 over the cooldown
  engine::Handle<engine::Image> rankImg;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> nameTxt;
  engine::Handle<engine::Image> costImg;
  engine::Handle<engine::Text> costTxt;
  engine::Handle<SkeletonGraphic> cdReadyAnimation;
  // Our icons are drawn shapes: the skill's sign sits on the icon.
  engine::Handle<engine::Text> iconSign;
  engine::Handle<IconTile> iconTile;  // the picture (icon) with its ground and letter (iconSign)
  // Covers the button while the hero is down, with the seconds to the revive.
  engine::Handle<engine::GameObject> downVeil;
  engine::Handle<engine::Text> downCountTxt;

  // The battle's cancel zone (pivot at its right edge, mid height); its
  // first child is the highlight shown while the finger is inside.
  engine::Handle<engine::GameObject> cancelPanel;

  // Sets the button up for the hero's skill at index inx (3 and up).
  void Init(std::shared_ptr<Skill> sk, std::int32_t inx);

  const std::shared_ptr<Skill>& GetSkill() const { return skill; }
  std::int32_t Index() const { return index; }
  bool IsClick() const { return isClick; }
  bool IsContainCancel() const { return isContainCancel; }

  // The desktop's key aim: the key picks the skill, the marker follows the
  // mouse, and letting go (or a click) releases it where the pointer is, as
  // the end of a drag would. False when the skill cannot be aimed now (the
  // tip says why when it is the energy).
  bool BeginKeyAim();
  void ReleaseKeyAim();
  void CancelKeyAim();
  bool IsKeyAiming() const { return m_keyAiming; }

  // Key hint drawn on the button while a mouse is in use ("1" to "5").
  engine::Handle<engine::GameObject> keyHint;
  engine::Handle<engine::Text> keyHintTxt;

  // Shows or hides the first child of every skill button in the world and
  // tells the battle controller.
  static void ShowOrHideSkillUI(engine::World& world, bool show);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  struct CanvasRect {
    float left, right, bottom, top;
    bool StrictlyContains(glm::vec2 p) const { return p.x > left && p.x < right && p.y > bottom && p.y < top; }
  };

  void CheckReady();
  void AimStep();
  void OnDragStart();
  void OnDragEnd();
  void GiveUp();
  void OnRelease(std::int32_t skillID);
  void CheckGlow();
  void ShowDetail();
  void HideDetail();
  void ShowCancelPanel(bool show);
  void SetTimeSpeed(float speed);
  WarningUI* Marker();
  bool HeroAlive() const;
  bool IsFree() const;  // a physical skill while physical skills cost nothing
  // The finger in this button's canvas units; (0, 0) without a touch.
  glm::vec2 FingerPosition() const;
  glm::vec2 CanvasPosition() const;
  // A pivot-right, mid-height rectangle from its position and size.
  static CanvasRect RectOf(glm::vec2 position, float width, float height);
  CanvasRect CancelRect() const;

  engine::Handle<WarningUI> warning;
  std::shared_ptr<Skill> skill;
  std::int32_t index = 0;
  bool isClick = false;  // ready, not cooling down
  engine::Handle<Hero> hero;
  float skillPanelWidth = 0.f, skillPanelHeight = 0.f;
  bool isContainCancel = false;
  bool isEnough = false;  // the last drag start found enough energy
  bool m_keyAiming = false;

  Subscription m_releaseSubscription, m_mpSubscription;
  std::uint64_t m_glowShowing = 0;  // counts glow showings, so a stale switch to "loop" is ignored
};

}  // namespace riftguard
