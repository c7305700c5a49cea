#pragma once
#include <glm/vec2.hpp>

#include "engine/core/object/ComponentRoster.h"
#include "engine/core/render/DrawList.h"

namespace engine {

class World;

// The drawing step for UI: lays out and draws every canvas into the
// frame's screen list.
class CanvasSystem {
 public:
  // Sizes each canvas to the screen, rebuilds its layout groups and content
  // size fitters, and appends its graphics in painter's order, canvases by
  // sorting order (each command's order is its canvas' sorting order).
  // frame.canvasSize becomes the size of the first canvas drawn; a canvas
  // with another scale is converted into that canvas' units.
  static void Draw(World& world, FrameDrawData& frame, glm::vec2 screenSize);

  // The enabled canvases, kept by the canvases themselves.
  ComponentRoster& Canvases() { return m_canvases; }
  const ComponentRoster& Canvases() const { return m_canvases; }

 private:
  ComponentRoster m_canvases;
};

}  // namespace engine
