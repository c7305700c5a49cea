#pragma once
#include "engine/core/object/Component.h"
#include "base/Multicast.h"

namespace riftguard {

// Detects a double tap on the battlefield (not on a widget): two touches
// beginning less than 0.2 s of real time apart. Three quick taps are two
// double taps.
class ScreenEvent : public engine::Component {
 public:
  bool UsesLateUpdate() const override { return false; }  // Update only
  static inline Multicast<> DoubleClickEvent;
  static constexpr float kDoubleTapSeconds = 0.2f;

  float t1 = -1000.f;  // real time of the last tap
  float t2 = 0.f;

 protected:
  void Update() override;
};

}  // namespace riftguard
