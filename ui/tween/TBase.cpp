/*
 * Runs the clock shared by the tweens: Play sets direction and start time, Update turns elapsed
 * time into a percent for SetTrans, and ReachEnd decides whether the pass finishes, restarts or
 * turns. A finish goes through AfterTweenFinish, which stops the tween before it tells the
 * listeners. Play derives the time from percent, so a pass can be reversed midway.
 */
#include "ui/tween/TBase.h"

#include <algorithm>

#include "engine/core/object/World.h"
#include "engine/core/ui/RectTransform.h"

namespace riftguard {

void TBase::Play(bool forward) {
  if (forward && percent == 1.f) {
    switch (playStyle) {
      case TStyle::Once: AfterTweenFinish(true); break;
      case TStyle::Loop: currentTime = 0.f; break;
      case TStyle::PingPong:
      case TStyle::PingPongConce: playMultiply = -1.f; break;
    }
    return;
  }
  // The object is hidden and already at its start, so the pass is settled here without activating
  // it.
  if (!forward && percent == 0.f && !GetGameObject().ActiveInHierarchy()) {
    switch (playStyle) {
      case TStyle::Loop: currentTime = duration; break;
      case TStyle::PingPong: playMultiply = 1.f; break;
      case TStyle::Once:
      case TStyle::PingPongConce: AfterTweenFinish(false); break;
    }
    return;
  }
  GetGameObject().SetActive(true);
  SetEnabled(true);
  isPlaying = true;
  // Resumes from where the tween stands: percent 0.5 of 0.3 seconds gives 0.15, and no new delay
  // is set.
  currentTime = duration * percent;
  playMultiply = forward ? 1.f : -1.f;
  if (percent == 0.f || percent == 1.f) mDelayTime = delay;
  SetTrans(percent);
}

void TBase::SetPercent(float p) {
  percent = p;
  currentTime = duration * p;
  SetTrans(p);
}

void TBase::OnStart() {
  if (playOnAwake) isPlaying = true;
  if (isPlaying) SetTrans(playMultiply > 0.f ? 0.f : 1.f);
}

void TBase::Update() {
  if (!isPlaying) return;
  const engine::Time& time = GetWorld().GetTime();
  const float dt = m_useNormalScaleTime ? time.DeltaTime() : time.UnscaledDeltaTime();
  // The frame that uses up the delay does not advance the animation.
  if (mDelayTime > 0.f) {
    mDelayTime -= dt;
    return;
  }
  // The ends are looked at before this frame's sample; a finishing pass
  // then shows its end, so a slow frame never leaves a fade half done.
  if (currentTime > duration) {
    currentTime = duration;
    ReachEnd(true);
  } else if (currentTime < 0.f) {
    currentTime = 0.f;
    ReachEnd(false);
  } else {
    // A zero-length pass shows its end instead of dividing by zero.
    percent = duration > 0.f ? currentTime / duration : (playMultiply > 0.f ? 1.f : 0.f);
    SetTrans(percent);
    currentTime += dt * playMultiply;
  }
}

void TBase::ReachEnd(bool atEnd) {
  const bool finishes = playStyle == TStyle::Once || (playStyle == TStyle::PingPongConce && !atEnd);
  // Only a finishing pass samples its exact end; a looping or turning one goes on from the next
  // Update.
  if (finishes) {
    percent = atEnd ? 1.f : 0.f;
    SetTrans(percent);
  }
  switch (playStyle) {
    case TStyle::Once: AfterTweenFinish(atEnd); break;
    case TStyle::Loop: currentTime = atEnd ? 0.f : duration; break;
    case TStyle::PingPong: playMultiply = atEnd ? -1.f : 1.f; break;
    case TStyle::PingPongConce:
      if (atEnd)
        playMultiply = -1.f;
      else
        AfterTweenFinish(false);
      break;
  }
}

void TBase::AfterTweenFinish(bool forward) {
  isPlaying = false;
  SetEnabled(false);
  // Copied along with a handle first, because a listener may destroy this tween and its members
  // with it.
  const bool oneTime = isOneTime;
  const bool destroyObject = isOneTimeDestroyObject;
  const engine::Handle<TBase> self(this);
  onTweenFinished.Invoke(forward);
  TBase* alive = self.Get();
  if (!oneTime || !alive) return;
  if (destroyObject)
    GetWorld().Destroy(alive->GetGameObject());
  else
    GetWorld().Destroy(*alive);
}

float TBase::Factor(float p, bool overshoot) const {
  const float c = animationCurve.Evaluate(p);
  return overshoot ? c : std::clamp(c, 0.f, 1.f);
}

// Null when the object has a plain Transform.
engine::RectTransform* TBase::OwnRect() const { return dynamic_cast<engine::RectTransform*>(&GetTransform()); }

}  // namespace riftguard
