#pragma once
#include <cstdint>

#include "engine/core/ui/Button.h"
#include "engine/core/ui/PointerEvents.h"
#include "ui/tween/TScale.h"

namespace riftguard {

// Shrinks a button to 90 % while it is held and grows it back on release;
// a quick tap still shrinks fully before growing back. Its own group keeps
// view controllers from driving it.
class UIPressScaler : public TScale, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  static constexpr std::uint16_t kGroup = 10000;

  UIPressScaler();

  bool pressed = false;

  std::uint16_t Group() const override { return kGroup; }
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  // Stays enabled and raises no finished event.
  void AfterTweenFinish(bool forward) override;
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Handle<engine::Button> m_button;
};

}  // namespace riftguard
