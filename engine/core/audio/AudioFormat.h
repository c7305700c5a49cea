#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class AudioEncoding : std::uint8_t { Wav, OggVorbis };

// What the header of a sound file says, read without decoding.
struct AudioFormat {
  AudioEncoding encoding = AudioEncoding::Wav;
  int frequency = 0;  // sample frames per second
  int channels = 0;
  std::uint64_t frames = 0;

  double LengthSeconds() const { return frequency > 0 ? static_cast<double>(frames) / frequency : 0.0; }
};

// RIFF/WAVE with PCM or float samples. Nullopt for anything malformed: no
// fmt chunk before data, a zero channel count, rate or block size, a chunk
// running past the end before data is found. A data chunk longer than the
// bytes left (a cut-off or still-streaming file) counts what is there.
std::optional<AudioFormat> ParseWav(std::string_view bytes);

// Ogg Vorbis: rate and channels from the identification header on the
// first page, length from the granule position (total sample frames) of the
// stream's last complete page. Pages are walked from the start, so a cut-off
// file reports what survives. Nullopt when the first page is no Vorbis
// identification header. Checksums are not verified; the decoder does that.
std::optional<AudioFormat> ParseOggVorbis(std::string_view bytes);

// Picks the parser by the file's magic bytes.
std::optional<AudioFormat> ParseAudioFormat(std::string_view bytes);

}  // namespace engine
