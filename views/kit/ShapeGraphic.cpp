/*
 * Turns a list of battle shape parts into one tinted draw command, placed about the centre of a UI
 * rectangle. ShapeBox builds the rectangle and hands it the parts; Populate then rebuilds the
 * geometry from those fields whenever it is called, so a changed turn or colour needs no other
 * step.
 */
#include "views/kit/ShapeGraphic.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object/World.h"
#include "engine/core/ui/RectTransform.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {

void ShapeGraphic::Populate(engine::DrawList& out, const engine::Rect& worldRect,
                            const engine::GraphicDrawContext& context) const {
  const engine::Color tint = DrawColor(context);
  if (tint.a <= 0.f || parts.empty()) return;
  const glm::vec2 scale = context.scale * unit;
  if (scale.x == 0.f || scale.y == 0.f) return;  // a card flipped edge-on
  // A vertex meets these in reverse: turned first, then scaled, then moved. An uneven scale
  // therefore squeezes the turned look along the rectangle's axes.
  glm::mat4 place = glm::translate(glm::mat4(1.f), glm::vec3(worldRect.Center(), 0.f));
  place = glm::scale(place, glm::vec3(scale, 1.f));
  place = glm::rotate(place, glm::radians(turnDegrees), glm::vec3(0.f, 0.f, 1.f));
  // Pieces keep the order they were listed in, lower `order` first, as the
  // battle sorts them.
  std::vector<const ShapePart*> sorted;
  // Pointers are sorted because this method is const and must leave `parts` in its listed order.
  sorted.reserve(parts.size());
  for (const ShapePart& part : parts) sorted.push_back(&part);
  std::stable_sort(sorted.begin(), sorted.end(), [](const ShapePart* a, const ShapePart* b) { return a->order < b->order; });
  engine::DrawCommand command;
  command.blend = additive ? engine::BlendMode::Additive : engine::BlendMode::Alpha;
  // The larger axis counts, without its sign, since a mirrored scale is negative.
  const float pixelsPerUnit = std::max(std::abs(scale.x), std::abs(scale.y));
  for (const ShapePart* part : sorted) AppendShapePart(command, *part, place, pixelsPerUnit);
  for (engine::DrawVertex& vertex : command.vertices) vertex.color = vertex.color * tint;
  if (command.indices.empty()) return;
  Submit(out, std::move(command), context);
}

ShapeGraphic& ShapeBox(engine::World& world, const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                       glm::vec2 offset, glm::vec2 size, std::vector<ShapePart> parts, float unit) {
  engine::RectTransform& rect = ui::Box(world, name, parent, anchor, offset, size);
  auto& shape = rect.GetGameObject().AddComponent<ShapeGraphic>();
  shape.parts = std::move(parts);
  shape.unit = unit;
  return shape;
}

}  // namespace riftguard
