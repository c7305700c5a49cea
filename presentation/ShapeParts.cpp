/*
 * Describes flat shapes as ShapePart values and turns them into pictures in two ways. The
 * shorthand functions fill in a part and leave the other fields at their defaults. AddShapePart
 * then copies the part into a ShapeRenderer on a new child object, while AppendShapePart writes
 * its triangles straight into a draw command. A new field on ShapePart has to be handled in both,
 * or the two pictures drift apart.
 */
#include "presentation/ShapeParts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object/World.h"
#include "engine/core/render/ShapeGeometry.h"

namespace riftguard {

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

ShapePart Polygon(std::string name, int sides, float radius, engine::Color color, float turnDegrees, glm::vec2 position) {
  ShapePart p = Disc(std::move(name), radius, color, position);
  p.kind = engine::ShapeKind::Polygon;
  p.sides = sides;
  p.turnDegrees = turnDegrees;
  return p;
}

ShapePart Star(std::string name, int points, float radius, float inner, engine::Color color, float turnDegrees,
               glm::vec2 position) {
  // A star is a polygon whose starInner is above zero, so `points` goes into `sides`; with `inner`
  // at 0 the part is drawn as a plain polygon.
  ShapePart p = Polygon(std::move(name), points, radius, color, turnDegrees, position);
  p.starInner = inner;
  return p;
}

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

ShapePart Outlined(ShapePart part, float width) {
  part.filled = false;
  part.lineWidth = width;
  return part;
}

engine::ShapeRenderer& AddShapePart(engine::World& world, engine::Transform& parent, const ShapePart& part,
                                    int baseOrder) {
  engine::GameObject& object = world.CreateGameObject(part.name, &parent);
  // The child takes its parent's layer, so set the parent's layer before adding parts; a later
  // change there is not passed on by this code.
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
  shape.sortingOrder = baseOrder + part.order;
  return shape;
}

void AppendShapePart(engine::DrawCommand& command, const ShapePart& part, const glm::mat4& place,
                     float pixelsPerUnit) {
  constexpr float kTwoPi = 6.28318530718f;
  // Marks where this part's vertices begin, so that the transform at the end leaves alone what the
  // command already held.
  const std::size_t first = command.vertices.size();
  // The larger scale axis counts, so a stretched disc stays smooth: radius 0.5, scale {0.62, 1.35}
  // and 40 pixels per unit ask for the segments of a 27 pixel radius.
  const int fullCircle = engine::CircleSegments(part.radius * std::max(part.scale.x, part.scale.y) * pixelsPerUnit);
  const glm::vec2 origin(0.f);
  // An outline grows inwards from the radius: 0.5 with a width of 0.05 leaves a band from 0.45 to
  // 0.5. A width beyond the radius stops at the centre.
  const float edgeInner = std::max(0.f, part.radius - part.lineWidth);
  switch (part.kind) {
    case engine::ShapeKind::Circle:
      if (part.filled)
        engine::AppendFan(command, origin, part.radius, 0.f, kTwoPi, fullCircle, part.color);
      else
        engine::AppendBand(command, origin, edgeInner, part.radius, 0.f, kTwoPi, fullCircle, part.color);
      break;
    case engine::ShapeKind::Ring:
      engine::AppendBand(command, origin, std::clamp(part.innerRadius, 0.f, part.radius), part.radius, 0.f, kTwoPi,
                         fullCircle, part.color);
      break;
    case engine::ShapeKind::Rect: {
      // The pivot is the share of the size that lies below the origin: size {2, 1} with pivot
      // {0.5, 0.5} runs from {-1, -0.5} to {1, 0.5}.
      const glm::vec2 low = -part.pivot * part.size;
      engine::AppendRect(command, low, low + part.size, part.filled, part.lineWidth, part.color);
      break;
    }
    case engine::ShapeKind::Line:
      engine::AppendLine(command, part.lineFrom, part.lineTo, part.lineWidth, part.color);
      break;
    case engine::ShapeKind::Sector: {
      const float sweep = glm::radians(std::clamp(part.sectorAngle, 0.f, 360.f));
      // The slice gets its share of the full circle's segments, rounded up: 100 degrees of a 48
      // segment circle gives 14. At least one remains for a zero angle.
      const int segments = std::max(1, static_cast<int>(std::ceil(static_cast<float>(fullCircle) * sweep / kTwoPi)));
      if (part.filled)
        engine::AppendFan(command, origin, part.radius, -sweep * 0.5f, sweep, segments, part.color);
      else
        engine::AppendBand(command, origin, edgeInner, part.radius, -sweep * 0.5f, sweep, segments, part.color);
      break;
    }
    case engine::ShapeKind::Polygon:
      engine::AppendPolygon(command, origin, engine::PolygonCorners(part.sides, part.radius, part.starInner),
                            part.filled ? 0.f : part.lineWidth, part.color, !(part.starInner > 0.f));
      break;
  }
  // Each glm call multiplies on the right, so a vertex is scaled first, then turned, then moved,
  // and `place` comes last. Another order would shear turned parts or swing them around the
  // parent. part.order is not used here, so callers append parts in drawing order.
  glm::mat4 local = glm::translate(place, glm::vec3(part.position, 0.f));
  local = glm::rotate(local, glm::radians(part.turnDegrees), glm::vec3(0.f, 0.f, 1.f));
  local = glm::scale(local, glm::vec3(part.scale, 1.f));
  engine::TransformVertices(command, first, local);
}

}  // namespace riftguard
