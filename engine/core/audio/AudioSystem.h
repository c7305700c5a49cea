#pragma once
#include "engine/core/audio/IAudioDevice.h"

namespace engine {

// The world's sound service: the device every AudioSource plays through and
// the listener's overall volume (the settings slider). Registered with the
// world by the application; it must outlive the world's sources.
class AudioSystem {
 public:
  explicit AudioSystem(IAudioDevice& device) : m_device(&device) {}

  IAudioDevice& Device() const { return *m_device; }

  void SetListenerVolume(float volume) { m_device->SetMasterVolume(volume); }
  float ListenerVolume() const { return m_device->MasterVolume(); }

  // Once a frame with the unscaled frame time.
  void Advance(double realSeconds) { m_device->Advance(realSeconds); }

 private:
  IAudioDevice* m_device;
};

}  // namespace engine
