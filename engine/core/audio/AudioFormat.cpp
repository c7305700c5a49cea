/*
 * Reads rate, channel count and length from WAV or Ogg Vorbis bytes without decoding samples.
 * ParseAudioFormat picks a parser by the first four bytes, and each parser walks the input from
 * the front, one chunk or page at a time. A header is checked to fit before the little-endian
 * readers touch it. Nothing is kept between calls.
 */
#include "engine/core/audio/AudioFormat.h"

#include <algorithm>

namespace engine {
namespace {

// Little-endian reads; callers check the bounds first.
std::uint64_t ReadLe(std::string_view bytes, std::size_t at, int count) {
  // Starts at the last, most significant byte: the bytes 44 AC become 0xAC, then 0xAC44, which is
  // 44100.
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}
std::uint32_t ReadU16(std::string_view b, std::size_t at) { return static_cast<std::uint32_t>(ReadLe(b, at, 2)); }
std::uint32_t ReadU32(std::string_view b, std::size_t at) { return static_cast<std::uint32_t>(ReadLe(b, at, 4)); }

bool HasTag(std::string_view bytes, std::size_t at, std::string_view tag) {
  // The size test must come first, because substr throws when the offset lies past the end.
  return bytes.size() >= at + tag.size() && bytes.substr(at, tag.size()) == tag;
}

constexpr std::uint32_t kWavPcm = 1, kWavFloat = 3, kWavExtensible = 0xFFFE;

}  // namespace

std::optional<AudioFormat> ParseWav(std::string_view bytes) {
  if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) return std::nullopt;
  std::optional<AudioFormat> format;
  std::uint32_t blockAlign = 0;
  std::size_t at = 12;
  // The offset never exceeds bytes.size() here, so the unsigned subtraction cannot wrap; the WAVE
  // match above guarantees the first 12 bytes.
  while (bytes.size() - at >= 8) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint64_t size = ReadU32(bytes, at + 4);
    const std::size_t body = at + 8;
    const std::size_t left = bytes.size() - body;
    if (id == "data") {
      if (!format) return std::nullopt;  // samples we cannot interpret
      // The division drops a partial frame: 10 bytes at blockAlign 4 count as 2 frames.
      format->frames = std::min<std::uint64_t>(size, left) / blockAlign;
      return format;
    }
    if (size > left) return std::nullopt;
    if (id == "fmt ") {
      if (size < 16) return std::nullopt;
      const std::uint32_t tag = ReadU16(bytes, body);
      AudioFormat f;
      f.channels = static_cast<int>(ReadU16(bytes, body + 2));
      f.frequency = static_cast<int>(ReadU32(bytes, body + 4));
      blockAlign = ReadU16(bytes, body + 12);
      if (tag != kWavPcm && tag != kWavFloat && tag != kWavExtensible) return std::nullopt;
      // A rate above 0x7fffffff turns negative in the cast and is refused here, and a zero
      // blockAlign would divide by zero at the data chunk.
      if (f.channels == 0 || f.frequency <= 0 || blockAlign == 0) return std::nullopt;
      format = f;
    }
    at = body + static_cast<std::size_t>(size) + (size & 1);  // chunks are padded to even sizes
    // An odd-sized last chunk may lack its padding byte, which puts the offset one past the end
    // and would wrap the loop's subtraction.
    if (at > bytes.size()) return std::nullopt;
  }
  return std::nullopt;  // no data chunk
}

std::optional<AudioFormat> ParseOggVorbis(std::string_view bytes) {
  constexpr std::size_t kPageHeader = 27;
  constexpr std::uint8_t kFirstPage = 0x02;
  constexpr std::size_t kIdHeader = 30;
  constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};  // no packet ends on the page

  std::optional<AudioFormat> format;
  std::uint32_t serial = 0;
  std::uint64_t lastGranule = 0;
  std::size_t at = 0;
  // Once the first page has been accepted, bytes that do not start a page end the walk without
  // discarding what was read.
  while (bytes.size() - at >= kPageHeader && HasTag(bytes, at, "OggS") && bytes[at + 4] == 0) {
    const std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
    const std::size_t body = at + kPageHeader + segments;
    if (body > bytes.size()) break;
    // Each segment table byte is one segment's length, and their sum is the page body: 255, 255
    // and 10 give 520 bytes.
    std::size_t bodySize = 0;
    for (std::size_t i = 0; i < segments; ++i) bodySize += static_cast<unsigned char>(bytes[at + kPageHeader + i]);
    if (bodySize > bytes.size() - body) break;  // cut off mid-page
    const std::uint64_t granule = ReadLe(bytes, at + 6, 8);
    const std::uint32_t pageSerial = ReadU32(bytes, at + 14);

    if (!format) {
      const std::string_view id = bytes.substr(body, bodySize);
      const bool isFirst = (static_cast<unsigned char>(bytes[at + 5]) & kFirstPage) != 0;
      if (!isFirst || id.size() < kIdHeader || id[0] != 1 || !HasTag(id, 1, "vorbis") || ReadU32(id, 7) != 0)
        return std::nullopt;
      AudioFormat f;
      f.encoding = AudioEncoding::OggVorbis;
      f.channels = static_cast<unsigned char>(id[11]);
      const std::uint32_t rate = ReadU32(id, 12);
      if (f.channels == 0 || rate == 0 || rate > 0x7fffffffu || (id[29] & 1) == 0) return std::nullopt;
      f.frequency = static_cast<int>(rate);
      format = f;
      serial = pageSerial;
    } else if (pageSerial == serial && granule != kNoGranule && granule < (std::uint64_t{1} << 63)) {
      lastGranule = granule;  // other streams muxed in are someone else's
    }
    at = body + bodySize;
  }
  if (!format) return std::nullopt;
  // Stays 0 when no later page of the stream carried a usable granule, so a lone header page gives
  // a format of zero length.
  format->frames = lastGranule;
  return format;
}

std::optional<AudioFormat> ParseAudioFormat(std::string_view bytes) {
  if (HasTag(bytes, 0, "RIFF")) return ParseWav(bytes);
  if (HasTag(bytes, 0, "OggS")) return ParseOggVorbis(bytes);
  return std::nullopt;
}

}  // namespace engine
