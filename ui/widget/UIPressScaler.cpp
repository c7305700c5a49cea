#include "ui/widget/UIPressScaler.h"

namespace riftguard {

UIPressScaler::UIPressScaler() {
  group = kGroup;
  duration = 0.1f;
  from = glm::vec3(1.f);
  to = glm::vec3(0.9f);
}

void UIPressScaler::OnCreate() {
  m_button = engine::Handle<engine::Button>(GetGameObject().GetComponent<engine::Button>());
}

void UIPressScaler::OnEnable() {
  // A disabled button does not react to presses either.
  if (engine::Button* button = m_button.Get(); button && button->Enabled() != Enabled())
    SetEnabled(button->Enabled());
}

void UIPressScaler::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  pressed = true;
  Play(true);
}

void UIPressScaler::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  pressed = false;
  // Still shrinking: the growing starts when the shrinking is done.
  if (!isPlaying) Play(false);
}

void UIPressScaler::AfterTweenFinish(bool forward) {
  isPlaying = false;
  if (forward && !pressed) Play(false);
}

}  // namespace riftguard
