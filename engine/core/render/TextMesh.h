#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/render/Renderer.h"

namespace engine {

// Text standing in the world (damage numbers). It stays upright whatever the
// transform's turn; its size follows the transform's y scale so numbers can
// pop. The first line's baseline is aligned at the transform's position.
class TextMesh : public Renderer {
 public:
  bool UsesFrameUpdates() const override { return false; }
  std::string text;
  std::string font;    // resource path; "" lets the backend use its default
  float size = 0.5f;   // glyph size in world units
  TextAlign align = TextAlign::Center;

  void Draw(const RenderContext& context, DrawList& out) const override;
  TextCommand BuildText() const;
};

}  // namespace engine
