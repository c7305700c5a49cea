#pragma once
#include <optional>
#include <string_view>

namespace engine {

struct ImageSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

// Size of a PNG (from IHDR) or baseline/progressive JPEG (from its SOF
// segment), read from the header alone so the core needs no image decoder.
// nullopt for any other format, a truncated header or a zero size.
std::optional<ImageSize> ReadImageSize(std::string_view bytes);

}  // namespace engine
