#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/ui/UiEvent.h"
#include "ui/tween/TBase.h"

namespace riftguard {

// Plays a group of tweens together: the tweens of one group on the target
// and below it. The group finishes when its longest tween does; among equal
// lengths the later one in the gathered order decides.
class TController : public engine::Component {
 public:
  TController() = default;
  // A copy gathers its own tweens: it keeps the settings only.
  TController(const TController& other);

  engine::Handle<engine::GameObject> tTarget;  // empty: this object
  std::uint16_t group = 0;
  bool disableAfterFinish = true;         // hide the target after a backward play
  bool disableAfterFowardFinish = false;  // hide the target after a forward play
  bool resetOnPlay = false;               // start every tween from its start point
  float duration = 0.f;                   // the longest duration + delay of the group
  std::vector<engine::Handle<TBase>> tBases;
  engine::Handle<TBase> lastT;  // the tween whose finish is the group's
  bool inited = false;
  engine::UiEvent<bool> onTweenFinished;  // argument: the group played forwards

  void Play(bool forward);
  // Puts every tween at its end point first: forwards finishes at once,
  // backwards on a visible object finishes on a later frame.
  void PlayImmediately(bool forward);
  void Pause();
  void SetPercent(float p);
  void Refresh();
  float Duration();

  virtual void OnTweenFinished(bool forward);

 protected:
  engine::GameObject& Target() const;

 private:
  // Gathers the group once it has found tweens; a target whose tweens are
  // all hidden is looked at again on every call.
  void Collect();
  std::vector<TBase*> LiveTweens() const;

  engine::ListenerToken m_finishToken;
};

}  // namespace riftguard
