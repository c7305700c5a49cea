#pragma once
#include <cstdint>

#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/ui/UiEvent.h"
#include "ui/tween/AnimationCurve.h"

namespace engine {
class RectTransform;
}

namespace riftguard {

// Animates one property of its object from a start to an end value. The base
// owns the timing; a subclass only maps a percent to its property. Tweens run
// on real frame time unless asked for scaled time, so pop-ups still animate
// while a battle is paused at time scale 0.
class TBase : public engine::Component {
 public:
  enum class TStyle : std::int32_t {
    Once = 0,
    Loop = 1,
    PingPong = 2,
    PingPongConce = 3,  // forwards, back again, then finish
  };

  bool playOnAwake = false;
  float duration = 0.3f;
  float delay = 0.f;  // waited before a pass that starts exactly at an end
  float percent = 0.f;
  std::uint16_t group = 0;
  AnimationCurve animationCurve = AnimationCurve::EaseInOut();
  TStyle playStyle = TStyle::Once;
  engine::UiEvent<bool> onTweenFinished;  // argument: the pass ran forwards

  float currentTime = 0.f;
  float playMultiply = 1.f;  // +1 forwards, -1 backwards
  float mDelayTime = 0.f;    // delay still to wait
  bool isOneTime = false;
  bool isOneTimeDestroyObject = false;

  bool UseNormalScaleTime() const { return m_useNormalScaleTime; }
  void SetUseNormalScaleTime(bool scaled) { m_useNormalScaleTime = scaled; }

  virtual std::uint16_t Group() const { return group; }
  virtual void Play(bool forward);
  // Applies the animated property for a percent of the pass.
  virtual void SetTrans(float p) = 0;

  void Pause() { isPlaying = false; }
  float Length() const { return duration + delay; }
  void SetPercent(float p);
  bool IsPlaying() const { return isPlaying; }

  // A tween that removes itself (or its whole object) once it has finished.
  template <class T>
  static T& AddOneTimeTween(engine::Component& owner, bool destroyObject = false) {
    T& tween = owner.GetGameObject().AddComponent<T>();
    tween.duration = 0.3f;
    tween.isOneTime = true;
    tween.isOneTimeDestroyObject = destroyObject;
    return tween;
  }

 protected:
  virtual void AfterTweenFinish(bool forward);
  void OnStart() override;
  void Update() override;

  // The curve's factor for a percent, limited to 0..1 unless the tween may
  // overshoot.
  float Factor(float p, bool overshoot = false) const;
  engine::RectTransform* OwnRect() const;

  bool isPlaying = false;

 private:
  void ReachEnd(bool atEnd);

  bool m_useNormalScaleTime = false;
};

}  // namespace riftguard
