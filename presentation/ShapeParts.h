#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/render/ShapeRenderer.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace riftguard {

// One flat piece of a drawn look (an eye, a horn, a ring of an effect): a
// child object with a ShapeRenderer. Looks are lists of these, drawn in the
// order they are added.
struct ShapePart {
  std::string name;
  engine::ShapeKind kind = engine::ShapeKind::Circle;
  engine::Color color = engine::Color::White();
  glm::vec2 position{0.f};
  float turnDegrees = 0.f;  // about z
  glm::vec2 scale{1.f};
  float radius = 0.5f;
  float innerRadius = 0.f;  // Ring
  int sides = 6;            // Polygon
  float starInner = 0.f;    // Polygon
  float sectorAngle = 90.f;
  glm::vec2 size{1.f};
  glm::vec2 pivot{0.5f};
  glm::vec2 lineFrom{0.f};
  glm::vec2 lineTo{1.f, 0.f};
  float lineWidth = 0.05f;
  bool filled = true;
  int order = 0;  // added to the look's base order
};

// Shorthands for the common pieces.
ShapePart Disc(std::string name, float radius, engine::Color color, glm::vec2 position = glm::vec2(0.f));
ShapePart Band(std::string name, float innerRadius, float radius, engine::Color color);
ShapePart Polygon(std::string name, int sides, float radius, engine::Color color, float turnDegrees = 0.f,
                  glm::vec2 position = glm::vec2(0.f));
ShapePart Star(std::string name, int points, float radius, float inner, engine::Color color, float turnDegrees = 0.f,
               glm::vec2 position = glm::vec2(0.f));
ShapePart Segment(std::string name, glm::vec2 from, glm::vec2 to, float width, engine::Color color);
ShapePart Slice(std::string name, float radius, float angle, engine::Color color, float turnDegrees);
ShapePart Box(std::string name, glm::vec2 size, glm::vec2 pivot, engine::Color color, glm::vec2 position = glm::vec2(0.f));
// The same piece drawn as an outline `width` wide.
ShapePart Outlined(ShapePart part, float width);

engine::ShapeRenderer& AddShapePart(engine::World& world, engine::Transform& parent, const ShapePart& part,
                                    int baseOrder);

// Appends the part's triangles as its ShapeRenderer would draw them, placed
// by the part's position, turn and scale and then by `place`: screens draw
// the battle's looks this way, without an object per piece. `pixelsPerUnit`
// (after `place`) sets how smooth its curves are.
void AppendShapePart(engine::DrawCommand& command, const ShapePart& part, const glm::mat4& place,
                     float pixelsPerUnit);

}  // namespace riftguard
