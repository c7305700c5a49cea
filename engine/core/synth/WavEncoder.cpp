/*
 * Builds the whole WAV image in one string: a 44-byte header written field by field, then the
 * samples as little-endian integers.
 */
#include "engine/core/synth/WavEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Emits the low byte first by shifting, so the output does not depend on the host's byte order.
void PutLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

std::string EncodeWav(std::span<const float> samples, int sampleRate) {
  // The 36 header bytes after the size field are "WAVE" (4), the fmt chunk (24) and the data
  // chunk's header (8).
  constexpr std::uint32_t kChannels = 1, kBytesPerSample = 2, kHeaderAfterSize = 36;
  const auto rate = static_cast<std::uint32_t>(std::max(sampleRate, 0));
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);

  std::string out;
  out.reserve(8 + kHeaderAfterSize + dataBytes);
  out += "RIFF";
  PutLe(out, kHeaderAfterSize + dataBytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);  // fmt chunk size
  PutLe(out, 1, 2);   // PCM
  PutLe(out, kChannels, 2);
  PutLe(out, rate, 4);
  PutLe(out, rate * kChannels * kBytesPerSample, 4);  // bytes per second
  PutLe(out, kChannels * kBytesPerSample, 2);         // block size
  PutLe(out, 8 * kBytesPerSample, 2);                 // bits per sample
  out += "data";
  PutLe(out, dataBytes, 4);
  for (float sample : samples) {
    // Clamping before scaling keeps the cast within 16 bits: 1 becomes 32767 and -1 becomes
    // -32767.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767.f));
    PutLe(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

}  // namespace engine
