#pragma once
#include <vector>

#include "engine/core/audio/AudioClip.h"
#include "engine/core/object/Component.h"

namespace riftguard {

// A sound of an effect, due once its delay has passed on scaled time.
class FxAudioEvent : public engine::Component {
 public:
  bool UsesLateUpdate() const override { return false; }  // Update only
  engine::AudioClipPtr audioClip;
  float volume = 1.f;
  float delayTime = 0.f;
  float time = 0.f;
  bool IsPlaying() const { return m_isPlaying; }
  void SetPlaying(bool playing) { m_isPlaying = playing; }

 protected:
  void Update() override;

 private:
  bool m_isPlaying = false;
};

// Plays the due sounds of the FxAudioEvents below its effect object, each
// once per object.
class FxController : public engine::Component {
 public:
  bool UsesLateUpdate() const override { return false; }  // Update only
  FxController() = default;
  FxController(const FxController& other) : engine::Component(other) {}

 protected:
  void OnStart() override;
  void Update() override;

 private:
  std::vector<engine::Handle<FxAudioEvent>> m_fxAudioEvents;
};

}  // namespace riftguard
