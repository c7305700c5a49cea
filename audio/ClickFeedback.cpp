/*
 * Polls the first touch each frame and, when it begins over an interface element while something
 * is selected, requests the click sound and an optional vibration.
 */
#include "audio/ClickFeedback.h"

#include "audio/AudioController.h"
#include "audio/SoundType.h"
#include "audio/VibrateManager.h"
#include "engine/core/input/Input.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/EventSystem.h"

namespace riftguard {

void ClickFeedback::Update() {
  const engine::Input* input = GetWorld().Service<engine::Input>();
  const engine::EventSystem* events = GetWorld().Service<engine::EventSystem>();
  if (!input || !events || input->TouchCount() == 0) return;
  const engine::Touch& touch = input->GetTouch(0);
  if (touch.phase != engine::TouchPhase::Began || !events->IsPointerOverGameObject(touch.fingerId) ||
      !events->CurrentSelected())
    return;
  AudioController::PlaySoundFX(SoundType::Click);
  // Without a VibrateManager instance, or when Shock() returns false, the feedback is the sound
  // alone.
  if (VibrateManager::Instance && VibrateManager::Instance->Shock()) VibrateManager::Instance->Virate();
}

}  // namespace riftguard
