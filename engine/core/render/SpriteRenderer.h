#pragma once
#include <glm/glm.hpp>

#include "engine/core/render/Renderer.h"
#include "engine/core/render/Sprite.h"

namespace engine {

// A sprite on a quad in the world (units and models are sprites for now).
// The quad is `size` world units, placed so `pivot` (0..1 across the quad,
// from its bottom left) sits at the transform's position, then turned and
// scaled with the transform.
class SpriteRenderer : public Renderer {
 public:
  bool UsesFrameUpdates() const override { return false; }
  Sprite sprite;
  glm::vec2 size{1.f, 1.f};
  glm::vec2 pivot{0.5f, 0.5f};
  bool flipX = false;  // mirrors the image, not the pivot

  void Draw(const RenderContext& context, DrawList& out) const override;
  // The quad as it is drawn, counter-clockwise from the bottom left.
  DrawCommand BuildQuad() const;
};

}  // namespace engine
