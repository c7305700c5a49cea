#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/render/Renderer.h"
#include "presentation/GroundBake.h"

namespace riftguard {

// The battlefield's floor: a checker of slightly varied grass tiles with
// tufts, worn dirt paths from each gate to the centre, a paved clearing
// around the array and scorched ground at the gates. None of it moves, so
// it is painted once into an image (on the first frame that draws, so runs
// that draw nothing never pay for it) and drawn as one textured quad: the
// software rasteriser pays per triangle, even off screen.
class GroundPattern : public engine::Renderer {
 public:
  float halfExtent = 56.f;
  float tileSize = 4.f;
  float clearingRadius = 13.f;
  float pixelsPerUnit = 10.f;  // of the baked image; the backend filters it up
  std::vector<glm::vec2> gates;  // local positions of the spawn gates

  void Draw(const engine::RenderContext& context, engine::DrawList& out) const override;
  // Paints the ground over the local square of halfExtent.
  GroundBake Bake() const;
  // The path the baked image is registered under. It names the layout, so a
  // changed layout never shows an image the backend uploaded earlier.
  std::string ImagePath() const;
  // The textured quad over the part of the ground inside localView, in the
  // world; empty when none of it is.
  engine::DrawCommand BuildQuad(const engine::Rect& localView) const;
  // The camera's box in the ground's space; all of it without a screen.
  engine::Rect LocalView(const engine::RenderContext& context) const;

 private:
  // Bakes and registers the image unless the resources already hold it.
  void EnsureImage(const std::string& path) const;
  mutable std::string m_registeredPath;
};

}  // namespace riftguard
