#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/object/Component.h"
#include "engine/core/time/Routine.h"
#include "data/tables/Guide.h"
#include "base/Subscription.h"
#include "engine/core/render/DrawList.h"
#include "views/guide/GuideLayout.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace riftguard {

class BaseViewControlCenter;
class DragEvent;
class TPosition;
class TScale;

// The tutorial overlay "NewBeeUI". Each step waits until its situation has
// come (its view in front, its target on screen, a battle event), pauses a
// battle, darkens the screen around the target, points at it with the
// finger and the ring, shows the step's line and waits for the player: a tap
// on the target (forwarded to the target's own button), a tap anywhere, a
// drag of the target onto its destination or a tap on an enemy.
class GuideView : public engine::Component {
 public:
  static constexpr std::string_view kTemplateName = "NewBeeUI";
  // The dialogue's place: above the bottom edge, in the middle.
  static constexpr glm::vec2 kDialogueHome{0.f, 250.f};

  engine::Handle<engine::GameObject> maskPanel;       // blocks every tap
  engine::Handle<engine::GameObject> antiMaskPanel;   // darkens all but the hole
  engine::Handle<engine::GameObject> dialoguePanel;   // with a scale tween
  engine::Handle<engine::GameObject> tipUIPanel;      // one child per tip, named by number
  engine::Handle<engine::RectTransform> fingerTrans;  // carries a position tween
  engine::Handle<engine::RectTransform> apertureTrans;
  engine::Handle<engine::Text> dialogueTxt;
  engine::Handle<engine::Button> bgBtn;    // a tap anywhere
  engine::Handle<engine::Button> nextBtn;  // over the target
  engine::Handle<engine::GameObject> antiMask2;  // at a drag's destination
  // The four dark bars of antiMaskPanel: below, above, left and right of the hole.
  engine::Handle<engine::RectTransform> holeBars[4];

  void Init(std::int32_t guideId, std::int32_t stepId);
  void FinishGuide();

  // --- What a step shows, for the player's scripts and tests ---
  const std::optional<Guide>& Row() const { return guideTableData; }
  // The step is on screen and waits for the player.
  bool IsShowing() const { return m_showing; }
  bool IsForce() const { return isForce; }
  // The step darkens the screen around its target.
  bool Darkens() const;
  // The step waits for a double tap on the field (the next wave's call).
  bool WantsDoubleTap() const;
  engine::GameObject* Target() const { return targetObj.Get(); }
  // Canvas points (origin bottom left) of the finger and of a drag's destination.
  glm::vec2 FingerPoint() const;
  std::optional<glm::vec2> DragDestination() const { return m_destination; }
  // Where the step's tap goes: the middle of the button over the target, or
  // of the screen when the whole screen passes it.
  glm::vec2 TapPoint() const;
  // What the step shows and what it keeps clear of, in canvas units; none
  // for a part that is hidden.
  std::optional<engine::Rect> TargetRect() const { return m_targetRect; }
  std::optional<engine::Rect> BubbleRect() const;
  std::optional<engine::Rect> HandRect() const;
  std::optional<engine::Rect> RingRect() const;
  // The widgets the step talks about and the buttons the player needs next.
  std::vector<engine::Rect> NamedRects();

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  engine::Routine StepRoutine();
  engine::Routine EnemyTap();
  bool IsReady(std::int32_t chapter);
  // The view of that name is the control centre's current one (any, when empty).
  bool InFront(std::string_view viewName);
  void CloseViewsAbove(std::string_view viewName);
  // A drag of a card onto an equip slot when every owned active skill is
  // equipped already: there is no card to drag.
  bool NothingToDrag();
  // A step of the battle field whose battle has ended can never come.
  bool BattleEndedUnderStep() const;
  static bool BattleWon();
  void ShowStep();
  void PlaceOverTarget(engine::GameObject& target);
  void BeginDrag(engine::GameObject& target);
  void OnRelayDragEnd();
  void AimDrag(glm::vec2 destination);
  void FinishShow();
  // Keeps the line clear of the target, the pointer and a drag's destination.
  void PlaceDialogue();
  void PlaceHole(glm::vec2 centre, glm::vec2 size);
  // The finger on the side of the target that keeps clear of the named
  // widgets, and the ring around `ringAround`.
  void PlacePointer(const engine::Rect& target, const engine::Rect& ringAround);
  void NextAction();
  // A tap on the full-screen button: the next action, or on the wave call's
  // step half of a double tap that calls the next wave.
  void OnScreenTap();
  // Where the wave call's step shows its double tap: a field point whose
  // hand keeps clear of the hero and the lit countdown.
  engine::Rect FieldTapPoint(const engine::Rect& lit);
  void SaveProgress();
  void SetBattlePaused(bool paused);
  void ApplySkillBar(bool show);
  BaseViewControlCenter* ControlCenter();
  glm::vec2 CanvasSize() const;
  std::optional<glm::vec2> ScreenPointOnCanvas(const glm::vec3& world) const;
  std::optional<glm::vec3> FirstLiveMonster() const;
  bool SkipsGrantAndForwards();
  void ForwardClick();

  std::optional<Guide> guideTableData;
  engine::Handle<BaseViewControlCenter> m_center;
  std::int32_t guideId = 0;
  std::int32_t stepId = 1;
  bool isForce = false;
  bool isSave = false;
  engine::Handle<engine::GameObject> targetObj;
  bool isShowSkillPanel = false;
  bool isFirstAtk = false;
  bool isTrans = false;
  bool isGameWin = false;
  glm::vec2 defaultDialoguePos{0.f};
  bool m_showing = false;
  bool m_acting = false;
  std::optional<glm::vec2> m_destination;
  glm::vec2 m_placedAt{0.f};  // the UI target's middle when last placed
  glm::vec2 m_pointAt{0.f};   // the target's point on screen, on any target
  std::optional<engine::Rect> m_targetRect;  // what the step points at
  engine::Rect m_placedRect;                 // the UI target when last placed
  std::vector<engine::Rect> m_placedNamed;   // the named widgets when the bubble was last placed
  guide::Pointer m_pointer;                  // the fingertip at the target's edge
  bool m_dragging = false;    // the player holds the target
  engine::Handle<DragEvent> m_relay;
  engine::Handle<DragEvent> m_targetDrag;
  engine::RoutineId m_step = 0;
  Subscription m_signSubscription, m_hitSubscription, m_transSubscription, m_resultSubscription;
  float m_clock = 0.f;  // real seconds, for the finger's bob and the ring's pulse
  double m_lastScreenTap = -1000.0;   // real seconds of the last tap of a double tap
  std::int32_t m_waveAtShow = 0;
  double m_lastClose = -1000.0;         // real seconds of the last view closed for the player       // the battle's wave as the wave call's step showed
};

}  // namespace riftguard
