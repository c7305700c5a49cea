#include "engine/backends/sdl/SdlSvgRasterizer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/backends/sdl/SdlHandles.h"

namespace engine {

std::vector<std::uint8_t> SdlSvgRasterizer::Rasterize(std::string_view svg, int size) {
  // SDL_image keeps hold of its read buffer when a document fails to parse,
  // so what is plainly no SVG never reaches it.
  if (svg.empty() || size <= 0 || svg.find("<svg") == std::string_view::npos) return {};
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!source) return {};
  SurfacePtr drawn(IMG_LoadSizedSVG_RW(source, size, size));
  SDL_RWclose(source);
  if (!drawn) return {};
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || SDL_LockSurface(rgba.get()) != 0) return {};
  // A document that is not square comes out narrower or shorter: centred.
  const int width = std::min(rgba->w, size);
  const int height = std::min(rgba->h, size);
  const int left = (size - width) / 2;
  const int top = (size - height) / 2;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
  const auto* from = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int row = 0; row < height; ++row)
    std::memcpy(pixels.data() + (static_cast<std::size_t>(top + row) * static_cast<std::size_t>(size) +
                                 static_cast<std::size_t>(left)) * 4,
                from + static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->pitch),
                static_cast<std::size_t>(width) * 4);
  SDL_UnlockSurface(rgba.get());
  return pixels;
}

}  // namespace engine
