#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Turns an SVG document into pixels. The window backend has one; the
// headless backend has none, since it draws nothing.
class ISvgRasterizer {
 public:
  virtual ~ISvgRasterizer() = default;
  // The document scaled to fit size x size, centred: size * size * 4 bytes
  // of RGBA, rows top first. Empty when the document does not read.
  virtual std::vector<std::uint8_t> Rasterize(std::string_view svg, int size) = 0;
};

}  // namespace engine
