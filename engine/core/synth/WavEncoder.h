#pragma once
#include <span>
#include <string>

namespace engine {

// A mono 16-bit PCM RIFF/WAVE file holding the samples (clamped to [-1, 1]),
// so generated sound goes through the same LoadClip path as recorded files.
std::string EncodeWav(std::span<const float> samples, int sampleRate);

}  // namespace engine
