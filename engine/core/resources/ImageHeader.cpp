#include "engine/core/resources/ImageHeader.h"

#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::optional<ImageSize> MakeSize(std::uint32_t width, std::uint32_t height) {
  constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
  if (width == 0 || height == 0 || width > kMax || height > kMax) return std::nullopt;
  return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

// Signature, then the IHDR chunk: length, "IHDR", width, height.
std::optional<ImageSize> ReadPngSize(std::string_view bytes) {
  constexpr std::size_t kIhdrEnd = 24;
  if (bytes.size() < kIhdrEnd || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return MakeSize(ReadBigEndian(bytes, 16, 4), ReadBigEndian(bytes, 20, 4));
}

// Start-of-frame markers carry the size; C4, C8 and CC share the range but
// are other segments.
bool IsStartOfFrame(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length field.
bool HasNoLength(unsigned char marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8); }

// Walks the segments after SOI until the first start-of-frame; the image
// data (after SOS) or the end marker before it means there is none.
std::optional<ImageSize> ReadJpegSize(std::string_view bytes) {
  constexpr unsigned char kStartOfScan = 0xDA;
  constexpr unsigned char kEndOfImage = 0xD9;
  std::size_t at = 2;
  while (at + 1 < bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    at += 2;
    if (marker == 0xFF) {  // fill byte before the real marker
      --at;
      continue;
    }
    if (HasNoLength(marker)) continue;
    if (marker == kStartOfScan || marker == kEndOfImage) return std::nullopt;
    if (at + 2 > bytes.size()) return std::nullopt;
    const std::uint32_t length = ReadBigEndian(bytes, at, 2);  // counts itself
    if (length < 2) return std::nullopt;
    if (IsStartOfFrame(marker)) {
      // length, sample precision, height, width
      if (length < 7 || at + 7 > bytes.size()) return std::nullopt;
      return MakeSize(ReadBigEndian(bytes, at + 5, 2), ReadBigEndian(bytes, at + 3, 2));
    }
    at += length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ReadImageSize(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return ReadPngSize(bytes);
  if (bytes.starts_with("\xFF\xD8")) return ReadJpegSize(bytes);
  return std::nullopt;
}

}  // namespace engine
