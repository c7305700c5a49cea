#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/anim/Animator.h"
#include "engine/core/object/Component.h"
#include "data/tables/AnimDataClass.h"

namespace riftguard {

// Drives a unit model's animator by flag and trigger names and calls back
// when an action's clip has run its length (timers of the timer service on
// scaled time, so they pause with the battle).
class ModelController : public engine::Component {
 public:
  bool UsesFrameUpdates() const override { return false; }  // driven by its unit and timers
  using FinishAction = std::function<void()>;

  // The clip table the battle loaded at start-up; models read it when they
  // are set up. Null: every clip length is 0.
  static void SetAnimData(std::shared_ptr<const AnimDataClass> table) { s_animData = std::move(table); }
  static const AnimDataClass* ClipTable() { return s_animData.get(); }

  ModelController() = default;
  ModelController(const ModelController& other) : engine::Component(other) {}

  void PlayAnimationBool(std::string_view animName, bool isActive);
  void PlayAnimationTrigger(std::string_view animName);
  void OnModelActionFinished(std::string_view animName, FinishAction finishAction);
  void OnModelBoolActionFinished(const std::string& animName, FinishAction finishAction);
  void OnModelTriggerActionFinished(std::string_view animName, FinishAction finishAction);
  // A ray's hold can end early (the hero transforms): `isCut` is asked every
  // frame while the ray runs; the first yes runs `onCut` and drops the
  // callback.
  struct RayCut {
    std::function<bool()> isCut;
    std::function<void()> onCut;
  };
  // animName holds "start;middle;end": the start flag is held for
  // skillDuration, the callback comes after start + duration + end.
  void OnModelRayActionFinished(const std::string& animName, float skillDuration, FinishAction finishAction,
                                RayCut cut = {});

  // 0 without an animator or a clip table entry of that name.
  float GetClipLength(std::string_view animName);
  // The clip table name of the current state; "" when none matches.
  std::string CurrentStateName();

 protected:
  void OnCreate() override { Setup(); }

 private:
  void Setup();
  engine::Animator* GetAnimator();

  static inline std::shared_ptr<const AnimDataClass> s_animData;
  engine::Handle<engine::Animator> m_animator;
  std::vector<riftguard::AnimData> m_animData;
  bool m_setUp = false;
};

}  // namespace riftguard
