#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL_render.h>

namespace engine {

// A copy of what the renderer drew: RGBA bytes, rows top first.
struct FramePixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // x from the left, y from the top.
  std::array<std::uint8_t, 4> At(int x, int y) const {
    const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    const std::size_t at = (row + static_cast<std::size_t>(x)) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
  }
};

// The renderer's current target; read before presenting, since what is left
// in the back buffer afterwards is undefined.
std::optional<FramePixels> ReadRendererPixels(SDL_Renderer* renderer);

// False, with the reason in `error`, when the file cannot be written.
bool SavePng(const FramePixels& pixels, const std::string& path, std::string* error);

}  // namespace engine
