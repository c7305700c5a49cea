/*
 * Drives a model's animator by flag and trigger names and ends actions with timers rather than
 * animator events. Setup caches the animator and copies its entries from the shared clip table,
 * either on creation or on the first call that goes through GetAnimator. The finish methods turn a
 * name into a clip length through those entries and hand the callback to a timer of that length.
 * The table therefore has to be set before a model is set up, or its lengths stay 0.
 */
#include "presentation/ModelController.h"

#include <memory>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/physics/Layers.h"
#include "base/Timer.h"
#include "data/tables/CellLists.h"
#include "data/tables/ContentValidator.h"

namespace riftguard {

// The flag is set before the search, so a model without an animator is not searched again on every
// call.
void ModelController::Setup() {
  m_setUp = true;
  engine::GameObject& self = GetGameObject();
  engine::Animator* animator = self.GetComponent<engine::Animator>();
  if (!animator && self.GetTransform().ChildCount() > 0)
    animator = self.GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::Animator>();
  m_animator = animator;
  m_animData.clear();
  if (animator && animator->Controller() && s_animData) {
    if (const std::vector<AnimData>* list = s_animData->GetAnimDataList(animator->ControllerName())) m_animData = *list;
  }
}

engine::Animator* ModelController::GetAnimator() {
  if (!m_setUp) Setup();
  return m_animator.Get();
}

void ModelController::PlayAnimationBool(std::string_view animName, bool isActive) {
  if (engine::Animator* animator = GetAnimator()) animator->SetBool(animName, isActive);
}

// Asking for the state that is already current does nothing, so the trigger is not set a second
// time while it plays.
void ModelController::PlayAnimationTrigger(std::string_view animName) {
  engine::Animator* animator = GetAnimator();
  if (animName.empty() || !animator || CurrentStateName() == animName) return;
  animator->SetTrigger(animName);
}

// The entry's id, not its name, picks the clip in the animator. GetAnimator comes first because it
// may be what fills m_animData.
float ModelController::GetClipLength(std::string_view animName) {
  engine::Animator* animator = GetAnimator();
  if (!animator) return 0.f;
  for (const AnimData& entry : m_animData)
    if (entry.name == animName) return animator->ClipLength(static_cast<std::size_t>(entry.id));
  return 0.f;
}

std::string ModelController::CurrentStateName() {
  engine::Animator* animator = GetAnimator();
  if (!animator) return {};
  const std::int32_t hash = AnimStateNameHash(animator->CurrentStateName());
  for (const AnimData& entry : m_animData)
    if (entry.nameHash == hash) return entry.name;
  return {};
}

void ModelController::OnModelActionFinished(std::string_view animName, FinishAction finishAction) {
  auto timer = Timer::Create(GetClipLength(animName), true, false);
  timer->onEnd = std::move(finishAction);
}

void ModelController::OnModelBoolActionFinished(const std::string& animName, FinishAction finishAction) {
  PlayAnimationBool(animName, true);
  auto timer = Timer::Create(GetClipLength(animName), true, false);
  // The timer may outlive the model, hence a handle instead of a bare this. If the model is gone
  // the flag is left alone, but finishAction still runs.
  timer->onEnd = [self = engine::Handle<ModelController>(this), animName, finishAction = std::move(finishAction)] {
    if (ModelController* model = self.Get()) model->PlayAnimationBool(animName, false);
    if (finishAction) finishAction();
  };
}

// The timer starts even when the trigger was skipped because that state is already current.
void ModelController::OnModelTriggerActionFinished(std::string_view animName, FinishAction finishAction) {
  PlayAnimationTrigger(animName);
  OnModelActionFinished(animName, std::move(finishAction));
}

// With "a;b;c", clips of 0.5 s for a and 0.25 s for c and a skillDuration of 2, the flag a is held
// for 2 s and the callback is due after 2.75 s. The middle name is not read here.
void ModelController::OnModelRayActionFinished(const std::string& animName, float skillDuration,
                                               FinishAction finishAction, RayCut cut) {
  auto isCut = std::make_shared<RayCut>(std::move(cut));
  const std::vector<std::string_view> names = SplitCell(animName, ';');
  const std::string start = names.empty() ? std::string() : std::string(names[0]);
  const float b = GetClipLength(start);
  const float c = names.size() > 2 ? GetClipLength(names[2]) : 0.f;
  PlayAnimationBool(start, true);

  auto hold = Timer::Create(skillDuration, true, false);
  // The callback is stored in the timer itself; a shared pointer there would be a cycle that keeps
  // the timer alive.
  std::weak_ptr<Timer> holdRef = hold;
  hold->onStay = [isCut, holdRef] {
    if (!isCut->isCut || !isCut->isCut()) return;
    if (isCut->onCut) isCut->onCut();
    if (auto t = holdRef.lock()) t->Clear();
  };
  hold->onEnd = [self = engine::Handle<ModelController>(this), start] {
    if (ModelController* model = self.Get()) model->PlayAnimationBool(start, false);
  };

  auto finish = Timer::Create(b + skillDuration + c, true, false);
  std::weak_ptr<Timer> finishRef = finish;
  // Only drops the finish callback: onCut belongs to the hold timer, so a yes seen by both timers
  // does not run it twice.
  finish->onStay = [isCut, finishRef] {
    if (isCut->isCut && isCut->isCut())
      if (auto t = finishRef.lock()) t->Clear();
  };
  finish->onEnd = std::move(finishAction);
}

}  // namespace riftguard
