#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// A sound as loaded by an audio device. Shared: sources, one-shots and the
// resource cache hold the same clip.
struct AudioClip {
  std::string name;        // resource path, or the name it was loaded under
  float length = 0.f;      // seconds
  int frequency = 0;       // sample frames per second
  int channels = 0;
  std::uint64_t frames = 0;
  std::uint32_t deviceKey = 0;  // the loading device's key for its decoded data
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
