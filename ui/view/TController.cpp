/*
 * Plays the tweens of one group under a target object as a single animation. They are collected
 * when needed and started together, and the one with the longest duration plus delay reports the
 * finish for all. OnTweenFinished then hides the target if asked and tells the listeners.
 */
#include "ui/view/TController.h"

namespace riftguard {

// The collected tweens are left out; taking lastT and the token along would let the copy remove
// the original's listener.
TController::TController(const TController& other)
    : engine::Component(other),
      tTarget(other.tTarget),
      group(other.group),
      disableAfterFinish(other.disableAfterFinish),
      disableAfterFowardFinish(other.disableAfterFowardFinish),
      resetOnPlay(other.resetOnPlay) {}

engine::GameObject& TController::Target() const {
  engine::GameObject* target = tTarget.Get();
  return target ? *target : GetGameObject();
}

std::vector<TBase*> TController::LiveTweens() const {
  std::vector<TBase*> out;
  out.reserve(tBases.size());
  for (const auto& handle : tBases)
    if (TBase* tween = handle.Get()) out.push_back(tween);
  return out;
}

void TController::Collect() {
  // A controller that found no tweens has no lastT, so it searches again on every call.
  if (inited && lastT) return;
  inited = true;
  if (TBase* old = lastT.Get()) old->onTweenFinished.RemoveListener(m_finishToken);
  lastT.Reset();
  m_finishToken = {};

  tBases.clear();
  for (TBase* tween : Target().GetComponentsInChildren<TBase>(false))
    if (tween->group == group) tBases.emplace_back(tween);

  float longest = 0.f;
  for (const auto& handle : tBases) {
    // A tween of 0.2 plus 0.2 delay outlasts one of 0.3; among equals the later in the list wins.
    if (handle->Length() >= longest) {
      longest = handle->Length();
      lastT = handle;
    }
  }
  duration = longest;
  if (TBase* last = lastT.Get()) {
    const engine::Handle<TController> self(this);
    m_finishToken = last->onTweenFinished.AddListener([self](bool forward) {
      if (TController* controller = self.Get()) controller->OnTweenFinished(forward);
    });
  }
}

void TController::Play(bool forward) {
  Collect();
  if (forward) Target().SetActive(true);
  const std::vector<TBase*> tweens = LiveTweens();
  for (TBase* tween : tweens) {
    if (resetOnPlay) tween->SetPercent(forward ? 0.f : 1.f);
    tween->Play(forward);
  }
  // No tween will report, so the finish is given here.
  if (tweens.empty()) OnTweenFinished(forward);
}

void TController::PlayImmediately(bool forward) {
  Collect();
  if (forward) Target().SetActive(true);
  const std::vector<TBase*> tweens = LiveTweens();
  for (TBase* tween : tweens) {
    tween->SetPercent(forward ? 1.f : 0.f);
    // Forwards, a Once tween finishes inside this call; backwards on an active object the finish
    // comes from Update.
    tween->Play(forward);
  }
  if (tweens.empty()) OnTweenFinished(forward);
}

void TController::Pause() {
  if (!inited) return;
  for (TBase* tween : LiveTweens()) tween->Pause();
}

void TController::SetPercent(float p) {
  Collect();
  for (TBase* tween : LiveTweens()) tween->SetPercent(p);
}

void TController::Refresh() {
  inited = false;
  Collect();
}

float TController::Duration() {
  Collect();
  return duration;
}

void TController::OnTweenFinished(bool forward) {
  // Hidden before the listeners run, so one that shows the target again is not undone.
  if ((forward && disableAfterFowardFinish) || (!forward && disableAfterFinish)) Target().SetActive(false);
  onTweenFinished.Invoke(forward);
}

}  // namespace riftguard
