#pragma once
#include <string>

#include "engine/core/render/DrawList.h"

namespace engine {

// An image, or a piece of one, to put on a quad. Image sizes are only known
// once the backend loads the file, so renderers draw sprites at their own
// world size and never derive it from pixels here.
struct Sprite {
  std::string texture;  // resource path of the image; "" draws a solid quad
  // Pixel rectangle inside the image (x from the left, y from the top);
  // unused when hasRect is false (the whole image).
  bool hasRect = false;
  Rect rect;
  // Kept for tools that size sprites from their images.
  float pixelsPerUnit = 100.f;

  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
