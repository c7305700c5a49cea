/*
 * Converts float colour channels to SDL's bytes, clamping to 0..1 and rounding to nearest: 0.5
 * becomes 127.5, stored as 128.
 */
#pragma once
#include <algorithm>
#include <cmath>

#include <SDL2/SDL_pixels.h>

#include "engine/core/render/DrawList.h"

namespace engine {

inline Uint8 ToColorByte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}

inline SDL_Color ToSdlColor(const Color& c) {
  return SDL_Color{ToColorByte(c.r), ToColorByte(c.g), ToColorByte(c.b), ToColorByte(c.a)};
}

}  // namespace engine
