// The overlay's two pointing steps that follow the player's finger: the
// drag of a target onto its destination, and the tap on an enemy on screen.
#include <optional>

#include "combat/GameController.h"
#include "combat/WarningMarker.h"
#include "views/kit/DragEvent.h"
#include "engine/core/object/World.h"
#include "views/guide/GuideController.h"
#include "views/guide/GuideView.h"
#include "views/guide/GuideViewParts.h"
#include "ui/tween/TPosition.h"

namespace riftguard {

using namespace guide_view;

// The next button covers the target and would swallow the drag, so a relay on the button passes
// the drag on to the target's own DragEvent. The button stops being tappable until the drop
// succeeds; otherwise a plain tap could pass the step.
void GuideView::BeginDrag(engine::GameObject& target) {
  engine::Button* next = nextBtn.Get();
  if (!next) return;
  next->interactable = false;
  DragEvent& relay = next->GetGameObject().GetOrAddComponent<DragEvent>();
  DragEvent& own = target.GetOrAddComponent<DragEvent>();
  m_relay = engine::Handle<DragEvent>(&relay);
  m_targetDrag = engine::Handle<DragEvent>(&own);
  const engine::Handle<GuideView> self(this);
  // The start and move actions are copied now, so later changes to the target's own are not picked
  // up; its end action is read at release. The handle lets the callback do nothing once the view
  // is gone.
  relay.dragStartAction = [self, start = own.dragStartAction] {
    if (GuideView* v = self.Get()) v->m_dragging = true;
    if (start) start();
  };
  relay.dragAction = own.dragAction;
  relay.dragEndAction = [self] {
    if (GuideView* v = self.Get()) v->OnRelayDragEnd();
  };
  // A battle skill is aimed at a live monster's place on screen, any other target at the
  // controller's stored panel position.
  if (guideTableData->TargetName == kBattleSkillTarget) {
    if (const std::optional<glm::vec3> monster = FirstLiveMonster()) m_destination = ScreenPointOnCanvas(*monster);
  } else if (GuideController* controller = GuideController::Instance()) {
    m_destination = glm::vec2(controller->skillPanel3Pos);
  }
  if (m_destination) AimDrag(*m_destination);
}

// The destination's mark, and the finger gliding from the target to it.
void GuideView::AimDrag(glm::vec2 destination) {
  m_destination = destination;
  if (engine::GameObject* hole = antiMask2.Get()) {
    hole->SetActive(true);
    if (engine::RectTransform* rect = RectOf(*hole)) PlaceAt(*rect, destination);
  }
  // The destination must be stored before this, since the bubble is placed clear of it.
  PlaceDialogue();
  engine::RectTransform* finger = fingerTrans.Get();
  TPosition* glide = finger ? finger->GetGameObject().GetComponent<TPosition>() : nullptr;
  // While the player holds the target the mark still moves, but the glide is not restarted.
  if (!glide || m_dragging) return;
  glide->useWorldPos = false;
  // The tween runs in local space while the points are in canvas units, so the finger is put on
  // each end in turn to read its local position, then returned to the start.
  PlaceAt(*finger, m_pointer.tip);
  glide->from = finger->LocalPosition();
  PlaceAt(*finger, destination);
  glide->to = finger->LocalPosition();
  finger->SetLocalPosition(glide->from);
  glide->SetPercent(0.f);
  glide->Play(true);
}

// Judges the drop when the relay reports a release. A miss runs the target's give-up action and
// keeps the relay, so the player can try again; a hit runs its end action, removes the relay and
// moves on.
void GuideView::OnRelayDragEnd() {
  m_dragging = false;
  DragEvent* own = m_targetDrag.Get();
  engine::GameObject* target = targetObj.Get();
  if (!m_destination || !target) return;
  std::optional<glm::vec2> at;
  // A skill is judged by where its warning marker stands in the world, any other target by the
  // middle of its own rectangle.
  if (guideTableData->TargetName == kBattleSkillTarget) {
    if (engine::Transform* marker = WarningMarker::InitWarningObj()) at = ScreenPointOnCanvas(marker->Position());
  } else if (engine::RectTransform* rect = RectOf(*target)) {
    at = Centre(rect->WorldRect());
  }
  // Without a marker or rectangle `at` stays empty, which counts as a miss.
  const bool reached = at && guide::WithinDragReach(glm::vec3(*at, 0.f), glm::vec3(*m_destination, 0.f));
  if (!reached) {
    if (own && own->dragGiveUpAction) own->dragGiveUpAction();
    return;
  }
  targetObj.Reset();
  if (own && own->dragEndAction) own->dragEndAction();
  if (engine::Button* next = nextBtn.Get()) next->interactable = true;
  if (DragEvent* relay = m_relay.Get()) GetWorld().Destroy(*relay);
  m_relay.Reset();
  if (engine::RectTransform* finger = fingerTrans.Get())
    if (TPosition* glide = finger->GetGameObject().GetComponent<TPosition>()) glide->Pause();
  NextAction();
}

engine::Routine GuideView::EnemyTap() {
  GameController* battle = GameController::Instance();
  if (!battle) co_return;
  std::size_t at = battle->monsterPoolList.size();
  // The battle runs while it looks, so monsters can walk into sight.
  SetBattlePaused(false);
  std::optional<glm::vec2> found;
  while (!found) {
    co_await engine::NextFrame{};
    battle = GameController::Instance();
    if (!battle) co_return;
    // Monsters die and come while it looks: wrap round the living ones.
    const auto& list = battle->monsterPoolList;
    if (list.empty()) continue;
    // Steps down one monster a frame. With three in the list it visits 2, 1, 0 and then 2 again;
    // if the list shrinks below the index it restarts at the new last one. The empty check above
    // keeps `size() - 1` from wrapping.
    at = at == 0 || at > list.size() ? list.size() - 1 : at - 1;
    const Monster* monster = list[at].Get();
    if (!monster || monster->IsDead()) continue;
    const glm::vec3 position = monster->GetTransform().Position();
    if (GuideController* controller = GuideController::Instance()) controller->screenClickPos = position;
    const std::optional<glm::vec2> point = ScreenPointOnCanvas(position);
    const glm::vec2 screen = CanvasSize();
    if (point && point->x > 0.f && point->x < screen.x - guide::kEnemyScreenMargin && point->y > 0.f &&
        point->y < screen.y - guide::kEnemyScreenMargin)
      found = point;
  }
  // Pausing comes before anything is placed, so the enemy stays under the button and hole set at
  // its point.
  SetBattlePaused(true);
  Show(antiMaskPanel, true);
  if (engine::Button* next = nextBtn.Get()) {
    engine::RectTransform* rect = RectOf(next->GetGameObject());
    rect->SetSizeDelta(glm::vec2(guide::kEnemyButtonSize));
    PlaceAt(*rect, *found);
    Show(next, true);
  }
  PlaceHole(*found, glm::vec2(guide::kEnemyButtonSize));
  m_pointAt = *found;
  const engine::Rect enemy = Around(*found, glm::vec2(guide::kEnemyButtonSize));
  PlacePointer(enemy, enemy);
  // Comes after PlacePointer because the bubble has to keep clear of the finger.
  PlaceDialogue();
  FinishShow();
}

}  // namespace riftguard
