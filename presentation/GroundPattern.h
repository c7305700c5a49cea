#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/render/Renderer.h"

namespace riftguard {

// The battlefield's floor: a checker of slightly varied grass tiles with
// tufts, worn dirt paths from each gate to the centre, a paved clearing
// around the array and scorched ground at the gates. Built once, in the
// object's local space, in square patches; only the patches in view are
// drawn, since every triangle costs the software rasteriser even off screen.
class GroundPattern : public engine::Renderer {
 public:
  float halfExtent = 56.f;
  float tileSize = 4.f;
  float clearingRadius = 13.f;
  std::vector<glm::vec2> gates;  // local positions of the spawn gates

  void Draw(const engine::RenderContext& context, engine::DrawList& out) const override;
  struct Patch {
    engine::Rect bounds;  // local
    engine::DrawCommand triangles;
  };
  // The untransformed patches (built on first use).
  const std::vector<Patch>& LocalPatches() const;

 private:
  void Build() const;
  mutable std::vector<Patch> m_patches;
  mutable bool m_built = false;
};

}  // namespace riftguard
