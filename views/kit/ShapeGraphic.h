#pragma once
#include <vector>

#include "engine/core/ui/Graphic.h"
#include "presentation/ShapeParts.h"

namespace riftguard {

// A look made of the battle's shape parts, drawn on a screen: the parts lie
// around the rectangle's centre, `unit` local units to one part unit, so a
// hero or a tree drawn here is the same piece list as on the battlefield.
// The graphic's colour tints every part (and its alpha fades them).
class ShapeGraphic : public engine::Graphic {
 public:
  std::vector<ShapePart> parts;
  float unit = 100.f;
  float turnDegrees = 0.f;  // the whole look, about the centre
  bool additive = false;    // glows and bursts brighten what lies below

  ShapeGraphic() { raycastTarget = false; }

  void Populate(engine::DrawList& out, const engine::Rect& worldRect,
                const engine::GraphicDrawContext& context) const override;
};

// A rectangle of `size` at `offset` (as ui::Box) drawing `parts`.
ShapeGraphic& ShapeBox(engine::World& world, const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                       glm::vec2 offset, glm::vec2 size, std::vector<ShapePart> parts, float unit);

}  // namespace riftguard
