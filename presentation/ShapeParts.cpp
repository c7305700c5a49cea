/*
 * Describes flat pieces as plain data, then turns each one into a child object with a configured
 * ShapeRenderer. The shorthands build on one another and fill only the fields their shape needs,
 * leaving the rest at the struct's defaults. Nothing appears in the world until AddShapePart runs,
 * so callers can adjust a part freely before that.
 */
#include "presentation/ShapeParts.h"

#include <utility>

#include "engine/core/object/World.h"

namespace riftguard {

// Leaves kind at its default, Circle; Band, Polygon and Slice start from this and then replace it.
ShapePart Disc(std::string name, float radius, engine::Color color, glm::vec2 position) {
  ShapePart p;
  p.name = std::move(name);
  p.radius = radius;
  p.color = color;
  p.position = position;
  return p;
}

ShapePart Band(std::string name, float innerRadius, float radius, engine::Color color) {
  ShapePart p = Disc(std::move(name), radius, color);
  p.kind = engine::ShapeKind::Ring;
  p.innerRadius = innerRadius;
  return p;
}

// starInner stays 0 here, and that is what separates a plain polygon from a Star.
ShapePart Polygon(std::string name, int sides, float radius, engine::Color color, float turnDegrees, glm::vec2 position) {
  ShapePart p = Disc(std::move(name), radius, color, position);
  p.kind = engine::ShapeKind::Polygon;
  p.sides = sides;
  p.turnDegrees = turnDegrees;
  return p;
}

// A star is a Polygon whose sides field holds the number of points and whose starInner is set.
ShapePart Star(std::string name, int points, float radius, float inner, engine::Color color, float turnDegrees,
               glm::vec2 position) {
  ShapePart p = Polygon(std::move(name), points, radius, color, turnDegrees, position);
  p.starInner = inner;
  return p;
}

// The end points are in the parent's space, because position and turn keep their zero defaults.
ShapePart Segment(std::string name, glm::vec2 from, glm::vec2 to, float width, engine::Color color) {
  ShapePart p;
  p.name = std::move(name);
  p.kind = engine::ShapeKind::Line;
  p.lineFrom = from;
  p.lineTo = to;
  p.lineWidth = width;
  p.color = color;
  return p;
}

ShapePart Slice(std::string name, float radius, float angle, engine::Color color, float turnDegrees) {
  ShapePart p = Disc(std::move(name), radius, color);
  p.kind = engine::ShapeKind::Sector;
  p.sectorAngle = angle;
  p.turnDegrees = turnDegrees;
  return p;
}

ShapePart Box(std::string name, glm::vec2 size, glm::vec2 pivot, engine::Color color, glm::vec2 position) {
  ShapePart p;
  p.name = std::move(name);
  p.kind = engine::ShapeKind::Rect;
  p.size = size;
  p.pivot = pivot;
  p.color = color;
  p.position = position;
  return p;
}

// Takes the part by value, so the caller's filled piece is unchanged.
ShapePart Outlined(ShapePart part, float width) {
  part.filled = false;
  part.lineWidth = width;
  return part;
}

engine::ShapeRenderer& AddShapePart(engine::World& world, engine::Transform& parent, const ShapePart& part,
                                    int baseOrder) {
  engine::GameObject& object = world.CreateGameObject(part.name, &parent);
  // The child takes over the parent's layer at creation; later layer changes on the parent are not
  // followed here.
  object.SetLayer(parent.GetGameObject().Layer());
  engine::Transform& t = object.GetTransform();
  t.SetLocalPosition({part.position, 0.f});
  if (part.turnDegrees != 0.f) t.SetLocalEulerAngles({0.f, 0.f, part.turnDegrees});
  if (part.scale != glm::vec2(1.f)) t.SetLocalScale({part.scale, 1.f});
  auto& shape = object.AddComponent<engine::ShapeRenderer>();
  shape.shape = part.kind;
  shape.color = part.color;
  shape.radius = part.radius;
  shape.innerRadius = part.innerRadius;
  shape.sides = part.sides;
  shape.starInner = part.starInner;
  shape.sectorAngle = part.sectorAngle;
  shape.size = part.size;
  shape.pivot = part.pivot;
  shape.lineFrom = part.lineFrom;
  shape.lineTo = part.lineTo;
  shape.lineWidth = part.lineWidth;
  shape.filled = part.filled;
  // The part's order is relative: base 10 with order -1 gives 9, below its siblings at 10.
  shape.sortingOrder = baseOrder + part.order;
  return shape;
}

}  // namespace riftguard
