/*
 * Copies the renderer's output into memory as RGBA bytes and, as a separate step, writes such a
 * copy to a PNG, so a frame can be kept now and saved later.
 */
#include "engine/backends/sdl/ScreenCapture.h"

#include <SDL2/SDL_image.h>

#include "engine/backends/sdl/SdlHandles.h"

namespace engine {

std::optional<FramePixels> ReadRendererPixels(SDL_Renderer* renderer) {
  FramePixels frame;
  if (SDL_GetRendererOutputSize(renderer, &frame.width, &frame.height) != 0 || frame.width <= 0 || frame.height <= 0)
    return std::nullopt;
  // Widened before multiplying, so a large size cannot overflow int; 1280x720 needs 3,686,400
  // bytes.
  frame.rgba.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(), frame.width * 4) != 0)
    return std::nullopt;
  return frame;
}

bool SavePng(const FramePixels& pixels, const std::string& path, std::string* error) {
  // SDL only reads the pixels; the surface does not outlive this call.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                                        pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32));
  // A null surface stops the test here, before IMG_SavePNG would receive it.
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
