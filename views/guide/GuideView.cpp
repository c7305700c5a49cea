#include "views/guide/GuideView.h"

#include "views/guide/GuideViewParts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/BattleEvents.h"
#include "combat/GameController.h"
#include "views/kit/DragEvent.h"
#include "engine/core/input/Input.h"
#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "views/guide/GuideController.h"
#include "views/guide/GuideRules.h"
#include "services/localization/LanguageManager.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "base/DLog.h"
#include "data/tables/TableDataClassCode.h"
#include "ui/tween/TPosition.h"
#include "ui/tween/TScale.h"
#include "ui/view/BaseViewControlCenter.h"

namespace riftguard {
using namespace guide_view;

// --- Life ---

void GuideView::OnStart() {
  const engine::Handle<GuideView> self(this);
  if (engine::Button* b = bgBtn.Get()) b->AddListener([self] {
      if (GuideView* v = self.Get()) v->OnScreenTap();
    });
  if (engine::Button* b = nextBtn.Get()) b->AddListener([self] {
      if (GuideView* v = self.Get()) v->NextAction();
    });
  m_signSubscription = GuideController::SignRegiserEvent.Add([self] {
    GuideView* v = self.Get();
    if (!v || !v->guideTableData || v->guideTableData->TargetName.empty() || v->targetObj) return;
    v->targetObj = engine::Handle<engine::GameObject>(
        GuideController::GetTargetObj(v->guideTableData->TargetName, v->guideTableData->ViewName));
  });
  m_hitSubscription = BattleEvents::OnFirstAttackedEnemy.Add([self](Monster&) {
    if (GuideView* v = self.Get()) v->isFirstAtk = true;
  });
  m_transSubscription = GameController::OnHeroTransformUnit.Add([self] {
    if (GuideView* v = self.Get()) v->isTrans = true;
  });
  m_resultSubscription = GameController::OnGameResultEvent.Add([self](bool win) {
    if (GuideView* v = self.Get()) v->isGameWin = win;
  });
  if (engine::GameObject* panel = dialoguePanel.Get()) {
    if (engine::RectTransform* rect = RectOf(*panel)) defaultDialoguePos = rect->AnchoredPosition();
    // A pass ends on its last sample; after a long frame that is short of
    // full size, so the finished pop-up is set to its end.
    if (TScale* pop = panel->GetComponent<TScale>())
      pop->onTweenFinished.AddListener([tween = engine::Handle<TScale>(pop)](bool forward) {
        if (TScale* t = tween.Get(); t && forward) t->GetTransform().SetLocalScale(t->to);
      });
  }
}

void GuideView::OnDestroy() {
  m_signSubscription.Reset();
  m_hitSubscription.Reset();
  m_transSubscription.Reset();
  m_resultSubscription.Reset();
  SetBattlePaused(false);
  if (DragEvent* relay = m_relay.Get()) GetWorld().Destroy(*relay);
}

// Drawn over every view that opens after it; the finger bobs, the ring pulses,
// and the hole follows a target whose view is still sliding in.
void GuideView::LateUpdate() {
  if (m_showing && !m_dragging && guideTableData) {
    // Views slide and pop in, and a draw's cards grow: the step follows
    // its target and the widgets it keeps clear of.
    const bool namedMoved = NamedRects() != m_placedNamed;
    engine::GameObject* target = guideTableData->TargetName.empty() ? nullptr : targetObj.Get();
    if (target && IsUiObject(*target)) {
      if (RectOf(*target)->WorldRect() != m_placedRect || namedMoved) {
        PlaceOverTarget(*target);
        if (m_destination) AimDrag(*m_destination);
      }
    } else if (target) {
      // A target on the field moves on screen as the camera settles on the hero.
      const std::optional<glm::vec2> point = ScreenPointOnCanvas(target->GetTransform().Position());
      if ((point && glm::distance(*point, m_pointAt) > kWorldTargetDrift) || namedMoved) PlaceOverTarget(*target);
    } else if (namedMoved) {
      PlaceDialogue();
    }
  }
  if (m_showing && WantsDoubleTap())
    if (const GameController* battle = GameController::Instance();
        battle && (battle->wave != m_waveAtShow || battle->waveIntervalTime < 0.f)) {
      DLog::L("guide step " + TableKey(guideId, stepId) + " passed: the next wave is called");
      NextAction();
    }
  // A drag onto the collection's slot follows the slot while its view opens.
  if (m_showing && m_destination && guideTableData && guideTableData->TargetName != kBattleSkillTarget)
    if (const GuideController* controller = GuideController::Instance();
        controller && glm::vec2(controller->skillPanel3Pos) != *m_destination)
      AimDrag(glm::vec2(controller->skillPanel3Pos));
  if (engine::Transform* parent = GetTransform().Parent();
      parent && GetTransform().SiblingIndex() + 1 != parent->ChildCount())
    GetTransform().SetAsLastSibling();
  m_clock += GetWorld().GetTime().UnscaledDeltaTime();
  if (engine::RectTransform* finger = fingerTrans.Get()) {
    // The hand on the side its place chose bobs away from the tip.
    const std::string_view shown = HandName(m_pointer.side);
    const float lift = WantsDoubleTap() ? guide::DoubleTapLift(m_clock) : std::abs(std::sin(m_clock * 4.f)) * guide::kHandBob;
    const glm::vec2 bob = guide::AwayFromTip(m_pointer.side) * lift;
    for (engine::Transform* hand : finger->Children()) {
      const bool on = hand->GetGameObject().Name() == shown;
      if (hand->GetGameObject().ActiveSelf() != on) hand->GetGameObject().SetActive(on);
      hand->SetLocalPosition({on ? bob.x : 0.f, on ? bob.y : 0.f, 0.f});
    }
  }
  // The ring pulses in brightness, not in size, so that it never reaches
  // over the target or its neighbours.
  if (engine::RectTransform* ring = apertureTrans.Get())
    if (auto* image = ring->GetGameObject().GetComponent<engine::Image>())
      image->color.a = 0.7f + 0.25f * std::sin(m_clock * 5.f);
}

// --- A step ---

void GuideView::Init(std::int32_t id, std::int32_t step) {
  FinishGuide();
  guideId = id;
  stepId = step;
  const Guide* row = TableDataClassCode::GuideTable().Find(TableKey(id, step));
  if (!row) {
    DLog::Error("引导表中未找到数据：" + TableKey(id, step));
    return;
  }
  guideTableData = *row;
  Show(maskPanel, false);
  Show(bgBtn.Get(), false);
  if (engine::RectTransform* finger = fingerTrans.Get())
    if (engine::Transform* pointer = finger->Parent()) pointer->GetGameObject().SetActive(false);
  Show(antiMaskPanel, false);
  Show(antiMask2, false);
  Show(dialoguePanel, false);
  Show(tipUIPanel, false);
  isForce = isSave = isFirstAtk = isTrans = isGameWin = false;
  targetObj.Reset();
  m_destination.reset();
  m_targetRect.reset();
  m_dragging = false;
  m_showing = false;
  isShowSkillPanel = stepId < 5 && guideId == 1;
  // The first steps of the first battle hide the skill bar as they show; the
  // later ones bring it back at once, as their targets may be on it.
  if (GameController* battle = GameController::Instance();
      !isShowSkillPanel && battle && battle->hero && !battle->hero->isTransformed)
    ApplySkillBar(true);
  m_step = StartRoutine(StepRoutine());
}

void GuideView::FinishGuide() {
  if (m_step) StopRoutine(m_step);
  m_step = 0;
  m_showing = false;
  if (DragEvent* relay = m_relay.Get()) GetWorld().Destroy(*relay);
  m_relay.Reset();
  if (engine::Button* next = nextBtn.Get()) next->interactable = true;
  if (engine::RectTransform* finger = fingerTrans.Get())
    if (TPosition* glide = finger->GetGameObject().GetComponent<TPosition>()) glide->Pause();
  SetBattlePaused(false);
}

engine::Routine GuideView::StepRoutine() {
  const Guide row = *guideTableData;
  targetObj = engine::Handle<engine::GameObject>(GuideController::GetTargetObj(row.TargetName, row.ViewName));
  const std::int32_t chapter = PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter);
  // A player past the first stage has no use for the first battle's guide.
  // That is told as the guide begins (a restart always begins it at step 1):
  // later on, the chapter was raised by winning the guide's own battle, and
  // the result's step that saves the guide must still come.
  if (guideId == 1 && stepId == 1 && chapter > 1) {
    DLog::L("the first guide is skipped past stage 1");
    PlayerDataClass::SetValueByKey(S::guide_id, 2);
    if (GuideController* controller = GuideController::Instance()) controller->ChangeGuideID();
    Init(2, 1);
    co_return;
  }
  if (guide::IsPopView(row.ViewName)) co_await engine::WaitRealSeconds{guide::kPopViewWait};
  co_await engine::WaitUntil{[this, chapter] {
    if (guideTableData) CloseViewsAbove(guideTableData->ViewName);
    return NothingToDrag() || IsReady(chapter) || BattleEndedUnderStep();
  }};
  if (NothingToDrag()) {
    // Every owned active skill is on a slot already (the drag was made
    // before a restart): the step has nothing to ask for.
    DLog::L("guide step " + TableKey(guideId, stepId) + " passed: every active skill is equipped");
    isSave = row.IsSave == 1;
    SaveProgress();
    if (GuideController* controller = GuideController::Instance()) controller->NextStep();
    co_return;
  }
  if (BattleEndedUnderStep()) {
    // The battle that this step waited for is over: on to the result's step.
    DLog::L("guide step " + TableKey(guideId, stepId) + " passed: its battle is over");
    if (GuideController* controller = GuideController::Instance()) controller->NextStep();
    co_return;
  }
  if (GameController::Instance()) {
    SetBattlePaused(true);
    ApplySkillBar(!isShowSkillPanel && !isTrans);
  }
  ShowStep();
  if (!row.TargetName.empty() || !Is(row, StepType::EnemyTap)) co_return;
  co_await EnemyTap();
}

// The result may have come before the step began.
bool GuideView::BattleWon() {
  const GameController* battle = GameController::Instance();
  return battle && battle->isGameOver && battle->isVictory;
}

bool GuideView::BattleEndedUnderStep() const {
  const GameController* battle = GameController::Instance();
  return battle && battle->isGameOver && guideTableData && guideTableData->ViewName.empty();
}

bool GuideView::NothingToDrag() {
  const Guide& row = *guideTableData;
  return Is(row, StepType::Drag) && row.TargetName != kBattleSkillTarget && InFront(row.ViewName) &&
         !guide::OwnsUnequippedActiveSkill();
}

// Between steps the player would have to close a draw's result (twice for
// a new skill), a skill's upgrade view and the collection with nothing
// pointing at them: the guide closes them, a close button at a time as
// each view comes to rest, while the next step's view lies behind them.
void GuideView::CloseViewsAbove(std::string_view viewName) {
  if (viewName.empty() || InFront(viewName)) return;
  BaseViewControlCenter* center = ControlCenter();
  BaseView* front = center ? center->currentView.Get() : nullptr;
  if (!front || front->viewState != ViewState::Idle) return;
  const bool behind = std::any_of(center->viewsPool.begin(), center->viewsPool.end(), [&](const auto& handle) {
    const BaseView* view = handle.Get();
    return view && view->GetGameObject().Name() == viewName;
  });
  const double now = GetWorld().GetTime().UnscaledTime();
  if (!behind || now - m_lastClose < kCloseEvery) return;
  for (const std::string_view name : kClosedForThePlayer) {
    engine::Transform* at = front->GetTransform().FindDescendant(name);
    engine::Button* close = at ? at->GetGameObject().GetComponent<engine::Button>() : nullptr;
    if (!close || !close->IsInteractable() || !close->GetGameObject().ActiveInHierarchy()) continue;
    DLog::L("the guide closes " + front->GetGameObject().Name() + " on the way to " + std::string(viewName));
    m_lastClose = now;
    close->Invoke();
    return;
  }
}

bool GuideView::InFront(std::string_view viewName) {
  if (viewName.empty()) return true;
  BaseViewControlCenter* center = ControlCenter();
  const BaseView* front = center ? center->currentView.Get() : nullptr;
  return front && front->GetGameObject().Name() == viewName;
}

bool GuideView::IsReady(std::int32_t chapter) {
  const Guide& row = *guideTableData;
  if (!InFront(row.ViewName)) return false;
  if (!row.TargetName.empty()) {
    if (!targetObj)
      targetObj = engine::Handle<engine::GameObject>(GuideController::GetTargetObj(row.TargetName, row.ViewName));
    const engine::GameObject* target = targetObj.Get();
    if (!target || !target->ActiveInHierarchy()) return false;
  }
  switch (static_cast<StepType>(row.Type)) {
    case StepType::ChapterAbove:
      return Config::SetIntValue(row.Value) < chapter;
    case StepType::EnemyTap:
      return isTrans && FirstLiveMonster().has_value();
    case StepType::FirstHit:
      return isFirstAtk;
    case StepType::Drag:
      // The battle's drag aims at a monster: there must be one.
      return row.TargetName != kBattleSkillTarget || FirstLiveMonster().has_value();
    default:
      return row.ViewName != kGameOverView || isGameWin || BattleWon();
  }
}

void GuideView::ShowStep() {
  const Guide& row = *guideTableData;
  if (engine::RectTransform* finger = fingerTrans.Get())
    if (engine::Transform* pointer = finger->Parent()) pointer->GetGameObject().SetActive(true);
  isForce = row.IsForce == 1;
  isSave = row.IsSave == 1;
  if (row.ViewName == kGameOverView) SaveProgress();
  Show(maskPanel, isForce);

  const bool talks = row.DialogueID != 0;
  Show(dialoguePanel, talks);
  if (engine::GameObject* panel = dialoguePanel.Get()) {
    if (engine::RectTransform* rect = RectOf(*panel)) {
      rect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
      rect->SetAnchoredPosition(defaultDialoguePos);
    }
    if (talks) {
      if (engine::Text* text = dialogueTxt.Get()) text->text = LanguageManager::GetLanguage(row.DialogueID);
      if (TScale* pop = panel->GetComponent<TScale>()) {
        pop->SetPercent(0.f);
        pop->Play(true);
      }
    }
  }
  if (engine::RectTransform* finger = fingerTrans.Get()) finger->GetGameObject().SetActive(row.Finger == 1);
  if (engine::RectTransform* ring = apertureTrans.Get()) ring->GetGameObject().SetActive(row.Aperture == 1);
  Show(antiMaskPanel, false);
  Show(bgBtn.Get(), false);
  Show(antiMask2, false);

  engine::GameObject* target = targetObj.Get();
  if (row.TargetName.empty() || !target) {
    if (Is(row, StepType::EnemyTap)) return;  // the routine looks for an enemy on screen
    Show(bgBtn.Get(), true);
    PlaceDialogue();
    FinishShow();
    return;
  }
  Show(antiMaskPanel, true);
  PlaceOverTarget(*target);
  if (Is(row, StepType::Drag)) {
    BeginDrag(*target);
  } else if (!isForce || WantsDoubleTap()) {
    Show(bgBtn.Get(), true);
  }
  GuideController::OnTargetShown.Invoke(*target);
  if (WantsDoubleTap()) {
    // The countdown is no button: the whole screen takes the double tap.
    Show(nextBtn.Get(), false);
    if (const GameController* battle = GameController::Instance()) m_waveAtShow = battle->wave;
    m_lastScreenTap = -1000.0;
  }
  FinishShow();
}

void GuideView::PlaceOverTarget(engine::GameObject& target) {
  engine::Button* next = nextBtn.Get();
  engine::RectTransform* nextRect = next ? RectOf(next->GetGameObject()) : nullptr;
  if (!nextRect) return;
  glm::vec2 point{0.f};
  glm::vec2 size{0.f};
  engine::Rect targetRect;
  if (IsUiObject(target)) {
    targetRect = RectOf(target)->WorldRect();
    point = Centre(targetRect);
    m_placedAt = point;
    m_placedRect = targetRect;
    size = glm::vec2(targetRect.width, targetRect.height) + guide::kTargetMargin;
  } else {
    point = ScreenPointOnCanvas(target.GetTransform().Position()).value_or(CanvasSize() / 2.f);
    size = guide::kWorldTargetSize;
  }
  // The camera follows the hero, so a world target lies wherever it shows.
  const glm::vec2 buttonAt = IsUiObject(target) ? point : point + guide::kWorldTargetOffset;
  if (!IsUiObject(target)) targetRect = Around(buttonAt, size);
  nextRect->SetSizeDelta(size);
  PlaceAt(*nextRect, buttonAt);
  Show(next, true);
  PlaceHole(buttonAt, size);
  m_pointAt = point;
  if (WantsDoubleTap()) {
    // The strip that tells of the double tap is lit with the countdown, and
    // the hand shows the double tap on the field.
    if (const engine::Transform* strip =
            target.GetTransform().Parent() ? target.GetTransform().Parent()->Find(kWaveCallStrip) : nullptr;
        strip && strip->GetGameObject().ActiveInHierarchy())
      targetRect = Union(targetRect, static_cast<const engine::RectTransform*>(strip)->WorldRect());
    const glm::vec2 litSize = glm::vec2(targetRect.width, targetRect.height) + guide::kTargetMargin;
    nextRect->SetSizeDelta(litSize);
    PlaceAt(*nextRect, Centre(targetRect));
    PlaceHole(Centre(targetRect), litSize);
    m_targetRect = targetRect;
    PlacePointer(FieldTapPoint(targetRect), targetRect);
    m_targetRect = targetRect;
    PlaceDialogue();
    return;
  }
  // The ring rounds a UI target itself: the hole's margin would reach its neighbours.
  PlacePointer(targetRect, IsUiObject(target) ? targetRect : Around(buttonAt, size));
  PlaceDialogue();
}

engine::Rect GuideView::FieldTapPoint(const engine::Rect& lit) {
  const glm::vec2 screen = CanvasSize();
  std::vector<engine::Rect> clear = NamedRects();
  clear.push_back(guide::Grow(lit, 40.f));
  const glm::vec2 spots[] = {{0.5f, 0.45f}, {0.35f, 0.5f}, {0.65f, 0.5f}, {0.5f, 0.7f}, {0.3f, 0.7f}, {0.7f, 0.7f}};
  engine::Rect best = Around(screen * spots[0], glm::vec2(2.f));
  for (const glm::vec2 spot : spots) {
    const engine::Rect point = Around(screen * spot, glm::vec2(2.f));
    const guide::Pointer p = guide::PlacePointer(point, screen, clear);
    const engine::Rect hand = guide::HandRect(p.tip, p.side);
    if (std::none_of(clear.begin(), clear.end(), [&](const engine::Rect& r) { return guide::Overlaps(hand, r); }))
      return point;
  }
  return best;
}

void GuideView::PlacePointer(const engine::Rect& target, const engine::Rect& ringAround) {
  m_targetRect = target;
  const std::vector<engine::Rect> named = NamedRects();
  m_pointer = guide::PlacePointer(target, CanvasSize(), named);
  if (engine::RectTransform* finger = fingerTrans.Get()) PlaceAt(*finger, m_pointer.tip);
  if (engine::RectTransform* ring = apertureTrans.Get()) {
    // A figure right beside the target (a mine's gold) is framed with it
    // rather than crossed by the band.
    engine::Rect around = ringAround;
    for (const engine::Rect& widget : named)
      if (guide::Overlaps(guide::RingRect(around), widget)) around = Union(around, widget);
    const engine::Rect frame = guide::RingRect(around);
    ring->SetSizeDelta({frame.width, frame.height});
    PlaceAt(*ring, Centre(frame));
  }
}

void GuideView::PlaceHole(glm::vec2 centre, glm::vec2 size) {
  const glm::vec2 screen = CanvasSize();
  const float left = std::clamp(centre.x - size.x / 2.f, 0.f, screen.x);
  const float right = std::clamp(centre.x + size.x / 2.f, 0.f, screen.x);
  const float bottom = std::clamp(centre.y - size.y / 2.f, 0.f, screen.y);
  const float top = std::clamp(centre.y + size.y / 2.f, 0.f, screen.y);
  const engine::Rect bars[4] = {{0.f, 0.f, screen.x, bottom},
                                {0.f, top, screen.x, screen.y - top},
                                {0.f, bottom, left, top - bottom},
                                {right, bottom, screen.x - right, top - bottom}};
  for (int i = 0; i < 4; ++i) {
    engine::RectTransform* bar = holeBars[i].Get();
    if (!bar) continue;
    bar->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    bar->SetPivot({0.f, 0.f});
    bar->SetSizeDelta({bars[i].width, bars[i].height});
    bar->SetAnchoredPosition({bars[i].x, bars[i].y});
  }
}

// The bubble goes where there is room near the target (near its home when
// the step has none), clear of the target's hole, the hand, the ring, a
// drag's destination and the widgets the step names.
void GuideView::PlaceDialogue() {
  engine::GameObject* panel = dialoguePanel.Get();
  engine::RectTransform* rect = panel ? RectOf(*panel) : nullptr;
  if (!rect || !panel->ActiveSelf()) return;
  std::vector<engine::Rect> clear = NamedRects();
  m_placedNamed = clear;
  const engine::Button* next = nextBtn.Get();
  std::optional<glm::vec2> near;
  if (const engine::RectTransform* hole = next ? RectOf(next->GetGameObject()) : nullptr;
      hole && next->GetGameObject().ActiveSelf()) {
    clear.push_back(hole->WorldRect());
    near = Centre(hole->WorldRect());
  }
  if (m_targetRect) clear.push_back(*m_targetRect);
  if (const std::optional<engine::Rect> hand = HandRect()) clear.push_back(*hand);
  if (const std::optional<engine::Rect> ring = RingRect()) clear.push_back(*ring);
  if (m_destination) {
    clear.push_back(Around(*m_destination, glm::vec2(2.f * kDestinationRadius)));
    if (guideTableData && guideTableData->Finger == 1)
      clear.push_back(guide::HandRect(*m_destination, guide::HandSide::Below));
  }
  const glm::vec2 screen = CanvasSize();
  const glm::vec2 home{static_cast<float>(static_cast<int>(screen.x) / 2), defaultDialoguePos.y};
  const engine::Rect place = guide::PlaceBubble(screen, rect->SizeDelta().y, near.value_or(home), clear);
  rect->SetSizeDelta({place.width, place.height});
  PlaceAt(*rect, Centre(place));
}

std::vector<engine::Rect> GuideView::NamedRects() {
  std::vector<engine::Rect> rects;
  if (!guideTableData) return rects;
  const std::span<const std::string_view> names =
      guide::KeepClearNames(TableKey(guideTableData->Id, guideTableData->Step));
  if (names.empty()) return rects;
  BaseViewControlCenter* center = ControlCenter();
  const BaseView* front = center ? center->currentView.Get() : nullptr;
  const engine::Transform* inside = nullptr;
  if (guideTableData->ViewName.empty()) {
    inside = center ? &center->GetTransform() : nullptr;
  } else if (front && front->GetGameObject().Name() == guideTableData->ViewName) {
    inside = &front->GetTransform();
  }
  for (std::string_view name : names) {
    if (name == kHeroName) {
      const GameController* battle = GameController::Instance();
      if (const Hero* hero = battle ? battle->hero.Get() : nullptr)
        if (const std::optional<glm::vec2> at = ScreenPointOnCanvas(hero->GetTransform().Position()))
          rects.push_back(Around(*at + kHeroOnScreenOffset, kHeroOnScreenSize));
      continue;
    }
    if (inside) CollectNamed(*inside, name, rects);
  }
  return rects;
}

std::optional<engine::Rect> GuideView::BubbleRect() const {
  const engine::GameObject* panel = dialoguePanel.Get();
  if (!panel || !panel->ActiveInHierarchy()) return std::nullopt;
  return static_cast<const engine::RectTransform&>(panel->GetTransform()).WorldRect();
}

std::optional<engine::Rect> GuideView::HandRect() const {
  const engine::RectTransform* finger = fingerTrans.Get();
  if (!finger || !finger->GetGameObject().ActiveSelf() || !m_targetRect) return std::nullopt;
  return guide::HandRect(m_pointer.tip, m_pointer.side);
}

std::optional<engine::Rect> GuideView::RingRect() const {
  const engine::RectTransform* ring = apertureTrans.Get();
  if (!ring || !ring->GetGameObject().ActiveSelf() || !m_targetRect) return std::nullopt;
  return ring->WorldRect();
}

// The last part of showing a step: grants already made pass by, then the tip.
void GuideView::FinishShow() {
  const Guide& row = *guideTableData;
  if (Is(row, StepType::LevelGrant) && guide::CurrentHeroLevel() >= guide::LevelOf(row)) {
    DLog::L("guide step " + TableKey(row.Id, row.Step) + " passed: the hero has the level");
    SaveProgress();
    SetBattlePaused(false);
    if (GuideController* controller = GuideController::Instance()) controller->NextStep();
    return;
  }
  if (Is(row, StepType::GrantSkill) && SkipsGrantAndForwards()) return;
  m_showing = true;
  DLog::L("guide step " + TableKey(row.Id, row.Step) + " shows");
  if (engine::GameObject* tips = tipUIPanel.Get()) {
    tips->SetActive(row.GuideTipID > 0);
    const std::string name = std::to_string(row.GuideTipID);
    bool found = false;
    for (engine::Transform* child : tips->GetTransform().Children()) {
      const bool shown = child->GetGameObject().Name() == name;
      child->GetGameObject().SetActive(shown);
      found = found || shown;
    }
    if (row.GuideTipID > 0 && !found) DLog::Error("the guide has no tip picture " + name);
  }
}

// A grant made before a restart is not made again, but the step still
// presses its target with the scripted result, so that the steps after it
// (the draw's result) come as they would have.
bool GuideView::SkipsGrantAndForwards() {
  const std::optional<guide::Grant> grant = guide::GrantOf(*guideTableData);
  if (!grant || !guide::OwnsWithPieces(*grant)) return false;
  DLog::L("guide step " + TableKey(guideTableData->Id, guideTableData->Step) + " passed: granted before");
  GuideController* controller = GuideController::Instance();
  if (controller) controller->getValue = {guide::CardOf(*grant)};
  ForwardClick();
  SetBattlePaused(false);
  SaveProgress();
  if (controller) controller->NextStep();
  return true;
}

// --- The player's answer ---

void GuideView::NextAction() {
  if (!m_showing || m_acting || !guideTableData) return;
  m_acting = true;
  m_showing = false;
  const Guide row = *guideTableData;
  GuideController* controller = GuideController::Instance();
  if (const std::optional<guide::Grant> grant = guide::GrantOf(row)) {
    const bool grants = Is(row, StepType::GrantSkill) || (Is(row, StepType::LevelGrant) && !guide::OwnsWithPieces(*grant));
    if (grants) {
      const DrawItem item = guide::GrantItem(*grant);
      if (controller) controller->getValue.push_back(item);
    }
  }
  ForwardClick();
  if (row.ViewName != kRoguelikeView) SetBattlePaused(false);
  SaveProgress();
  m_acting = false;
  if (controller) controller->NextStep();
}

void GuideView::OnScreenTap() {
  if (!WantsDoubleTap()) {
    NextAction();
    return;
  }
  const double now = GetWorld().GetTime().UnscaledTime();
  if (now - m_lastScreenTap > kDoubleTapSeconds) {
    m_lastScreenTap = now;
    return;
  }
  m_lastScreenTap = -1000.0;
  // The field lies under the overlay: the overlay's double tap calls the wave.
  if (GameController* battle = GameController::Instance()) battle->CallNextWaveEarly();
}

bool GuideView::WantsDoubleTap() const {
  return guideTableData && guideTableData->TargetName == kWaveCallTarget && GameController::Instance();
}

// Presses the target's own button as the player would have; a button that
// is not usable now stays unpressed.
void GuideView::ForwardClick() {
  engine::GameObject* target = targetObj.Get();
  engine::Button* button = target ? target->GetComponent<engine::Button>() : nullptr;
  if (!button || !button->IsInteractable()) return;
  GuideController* controller = GuideController::Instance();
  if (controller) controller->isGuideClick = true;
  button->Invoke();
  if (GuideController* still = GuideController::Instance()) still->isGuideClick = false;
}

void GuideView::SaveProgress() {
  if (!isSave) return;
  isSave = false;
  guideId += 1;
  PlayerDataClass::SetValueByKey(S::guide_id, guideId);
  PlayerDataClass::Singleton().SaveData();
}

// --- Helpers ---

void GuideView::SetBattlePaused(bool paused) {
  GameController* battle = GameController::Instance();
  if (!battle) return;
  if (paused)
    battle->Pause(PauseOwner::Guide);
  else
    battle->Resume(PauseOwner::Guide);
}

void GuideView::ApplySkillBar(bool show) {
  if (GameController* battle = GameController::Instance()) battle->hud.skillPanelShown = show;
}

BaseViewControlCenter* GuideView::ControlCenter() {
  if (BaseViewControlCenter* cached = m_center.Get(); cached && GetTransform().IsChildOf(cached->GetTransform()))
    return cached;
  for (engine::Transform* at = &GetTransform(); at; at = at->Parent())
    if (auto* center = at->GetGameObject().GetComponent<BaseViewControlCenter>()) {
      m_center = engine::Handle<BaseViewControlCenter>(center);
      return center;
    }
  return nullptr;
}

glm::vec2 GuideView::CanvasSize() const {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&GetTransform());
  return rect ? rect->Size() : glm::vec2(0.f);
}

std::optional<glm::vec2> GuideView::ScreenPointOnCanvas(const glm::vec3& world) const {
  engine::World& w = GetWorld();
  engine::Camera* camera = engine::Camera::Main(w);
  const engine::Input* input = w.Service<engine::Input>();
  const engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
  if (!camera || !input || !canvas) return std::nullopt;
  const glm::vec2 screen = input->ScreenSize();
  return canvas->ScreenToCanvas(camera->WorldToScreenPoint(world, screen), screen);
}

std::optional<glm::vec3> GuideView::FirstLiveMonster() const {
  const GameController* battle = GameController::Instance();
  if (!battle) return std::nullopt;
  for (const auto& handle : battle->monsterPoolList)
    if (const Monster* monster = handle.Get(); monster && !monster->IsDead()) return monster->GetTransform().Position();
  return std::nullopt;
}

bool GuideView::Darkens() const {
  const engine::GameObject* shade = antiMaskPanel.Get();
  return m_showing && shade && shade->ActiveInHierarchy();
}

glm::vec2 GuideView::FingerPoint() const {
  const engine::RectTransform* finger = fingerTrans.Get();
  return finger ? Centre(finger->WorldRect()) : glm::vec2(0.f);
}

glm::vec2 GuideView::TapPoint() const {
  const engine::Button* next = nextBtn.Get();
  if (next && next->GetGameObject().ActiveInHierarchy())
    return Centre(static_cast<const engine::RectTransform&>(next->GetTransform()).WorldRect());
  return CanvasSize() / 2.f;
}

}  // namespace riftguard
