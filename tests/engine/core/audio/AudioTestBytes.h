#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine::test {

// Little-endian byte writers for hand-made sound files.
inline void PutLe(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

inline std::string Chunk(const std::string& id, const std::string& body, std::uint32_t declaredSize) {
  std::string out = id;
  PutLe(out, declaredSize, 4);
  out += body;
  if (body.size() % 2 == 1) out.push_back('\0');
  return out;
}
inline std::string Chunk(const std::string& id, const std::string& body) {
  return Chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

inline std::string FmtBody(std::uint32_t tag, std::uint32_t channels, std::uint32_t rate, std::uint32_t bits) {
  const std::uint32_t blockAlign = channels * bits / 8;
  std::string body;
  PutLe(body, tag, 2);
  PutLe(body, channels, 2);
  PutLe(body, rate, 4);
  PutLe(body, rate * blockAlign, 4);
  PutLe(body, blockAlign, 2);
  PutLe(body, bits, 2);
  return body;
}

inline std::string Riff(const std::string& chunks) {
  std::string out = "RIFF";
  PutLe(out, 4 + chunks.size(), 4);
  return out + "WAVE" + chunks;
}

// A PCM WAV of `frames` silent sample frames.
inline std::string Wav(std::uint32_t channels, std::uint32_t rate, std::uint32_t bits, std::uint32_t frames) {
  return Riff(Chunk("fmt ", FmtBody(1, channels, rate, bits)) +
              Chunk("data", std::string(frames * channels * bits / 8, '\0')));
}

// One Ogg page carrying `body` as a single packet (lacing values of 255 and a tail).
inline std::string OggPage(std::uint8_t headerType, std::uint64_t granule, std::uint32_t serial,
                           std::uint32_t sequence, const std::string& body) {
  std::string out = "OggS";
  out.push_back('\0');  // version
  out.push_back(static_cast<char>(headerType));
  PutLe(out, granule, 8);
  PutLe(out, serial, 4);
  PutLe(out, sequence, 4);
  PutLe(out, 0, 4);  // checksum, not checked by the parser
  std::vector<std::uint8_t> lacing(body.size() / 255, 255);
  lacing.push_back(static_cast<std::uint8_t>(body.size() % 255));
  out.push_back(static_cast<char>(lacing.size()));
  for (std::uint8_t l : lacing) out.push_back(static_cast<char>(l));
  return out + body;
}

inline std::string VorbisIdHeader(std::uint8_t channels, std::uint32_t rate) {
  std::string id;
  id.push_back('\x01');
  id += "vorbis";
  PutLe(id, 0, 4);  // version
  id.push_back(static_cast<char>(channels));
  PutLe(id, rate, 4);
  PutLe(id, 0, 4);       // bitrate maximum
  PutLe(id, 128000, 4);  // bitrate nominal
  PutLe(id, 0, 4);       // bitrate minimum
  id.push_back('\xB8');  // block sizes 256 / 2048
  id.push_back('\x01');  // framing bit
  return id;
}

constexpr std::uint8_t kFirstPage = 0x02, kLastPage = 0x04;
constexpr std::uint32_t kSerial = 0x1234;

// Identification, comment/setup and one audio page ending at `frames`.
inline std::string OggVorbis(std::uint8_t channels, std::uint32_t rate, std::uint64_t frames) {
  return OggPage(kFirstPage, 0, kSerial, 0, VorbisIdHeader(channels, rate)) +
         OggPage(0, 0, kSerial, 1, std::string("\x03vorbis", 7) + std::string(40, 'c')) +
         OggPage(kLastPage, frames, kSerial, 2, std::string(600, 'a'));
}

}  // namespace engine::test
