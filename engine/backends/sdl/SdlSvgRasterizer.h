#pragma once
#include "engine/core/resources/ISvgRasterizer.h"

namespace engine {

// SVG documents drawn by SDL_image's SVG reader.
class SdlSvgRasterizer final : public ISvgRasterizer {
 public:
  std::vector<std::uint8_t> Rasterize(std::string_view svg, int size) override;
};

}  // namespace engine
