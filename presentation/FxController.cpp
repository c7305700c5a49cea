/*
 * Plays effect sounds in two steps: an FxAudioEvent counts up to its delay and marks itself as
 * playing, then the FxController above it plays the clip and switches the event off.
 */
#include "presentation/FxController.h"

#include "services/audio/AudioController.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"

namespace riftguard {

void FxAudioEvent::Update() {
  if (m_isPlaying) return;
  time += GetWorld().GetTime().DeltaTime();
  if (time >= delayTime) m_isPlaying = true;
}

void FxController::OnStart() {
  // The list is made once, so a sound child has to be in place before the controller starts.
  m_fxAudioEvents.clear();
  for (FxAudioEvent* event : GetGameObject().GetComponentsInChildren<FxAudioEvent>(true))
    m_fxAudioEvents.emplace_back(event);
}

void FxController::Update() {
  for (const auto& handle : m_fxAudioEvents) {
    FxAudioEvent* event = handle.Get();
    if (!event || !event->IsPlaying()) continue;
    if (event->audioClip) {
      if (AudioController::instance) {
        // Through the game's effect source, so the sound switch applies.
        AudioController::SetVolume(event->volume);
        AudioController::PlayClip(event->audioClip);
      } else {
        GetGameObject().GetOrAddComponent<engine::AudioSource>().PlayOneShot(event->audioClip, event->volume);
      }
    }
    // Without this the event, its time already past the delay, would mark itself due again and
    // repeat.
    event->SetEnabled(false);
    event->SetPlaying(false);
  }
}

}  // namespace riftguard
