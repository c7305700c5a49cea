#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/render/DrawList.h"

namespace engine {

// Triangle builders shared by the world renderers. They append to a command
// in local coordinates; TransformVertices then moves a range into the world.

// Corners counter-clockwise from bottom left; uvs in the same order.
void AppendQuad(DrawCommand& command, const std::array<glm::vec2, 4>& corners,
                const std::array<glm::vec2, 4>& uvs, Color color);
// A solid axis-aligned square (particles).
void AppendSquare(DrawCommand& command, glm::vec2 center, float size, Color color);
// A filled pie slice from startRadians, sweeping counter-clockwise.
void AppendFan(DrawCommand& command, glm::vec2 center, float radius, float startRadians,
               float sweepRadians, int segments, Color color);
// The band between two radii over the same kind of arc.
void AppendBand(DrawCommand& command, glm::vec2 center, float innerRadius, float outerRadius,
                float startRadians, float sweepRadians, int segments, Color color);
// A closed outline through `corners` (a convex or star-shaped polygon
// around `center`), filled, or as a band `width` wide inside the edge when
// width > 0. A convex outline is filled as a fan from its first corner,
// which keeps the software rasteriser from taking two axis-aligned
// triangles of a centre fan for a rectangle; a star needs the centre.
void AppendPolygon(DrawCommand& command, glm::vec2 center, const std::vector<glm::vec2>& corners, float width,
                   Color color, bool convex);
// A segment of the given width, square ended.
void AppendLine(DrawCommand& command, glm::vec2 from, glm::vec2 to, float width, Color color);
// An axis-aligned rectangle, filled or as four bars `width` wide inside its
// edge; an empty one draws nothing.
void AppendRect(DrawCommand& command, glm::vec2 low, glm::vec2 high, bool filled, float width, Color color);
// The corners of a regular polygon of `sides` on `radius`, the first on +x;
// a starInner above 0 puts a corner at that radius between every two.
std::vector<glm::vec2> PolygonCorners(int sides, float radius, float starInner);

// Applies the matrix to vertices [first, end) and keeps their x and y: an
// orthographic camera looking along z sees exactly that.
void TransformVertices(DrawCommand& command, std::size_t first, const glm::mat4& localToWorld);

// Segments for a full circle of this radius in screen pixels: smooth for big
// range rings, cheap for small ones.
int CircleSegments(float radiusPixels);

}  // namespace engine
