/*
 * Builds the triangles of simple shapes. The Append functions add vertices and indices behind
 * whatever the command already holds, so many shapes can share one command. PolygonCorners and
 * CircleSegments work out the corners and segment counts to pass in, and TransformVertices
 * afterwards moves the vertices from a given position onwards through a matrix. Shapes without a
 * meaningful texture mapping give every vertex the uv (0.5, 0.5).
 */
#include "engine/core/render/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// The index the next pushed vertex will get. Callers must read it before pushing, since their
// indices are offsets from it.
std::uint32_t NextIndex(const DrawCommand& command) {
  return static_cast<std::uint32_t>(command.vertices.size());
}

glm::vec2 OnCircle(glm::vec2 center, float radius, float radians) {
  return center + radius * glm::vec2(std::cos(radians), std::sin(radians));
}

}  // namespace

// Corners must run around the outline, because both triangles share the diagonal from corner 0 to
// corner 2. With 4 vertices already in the command the indices are 4, 5, 6, 4, 6, 7.
void AppendQuad(DrawCommand& command, const std::array<glm::vec2, 4>& corners,
                const std::array<glm::vec2, 4>& uvs, Color color) {
  const std::uint32_t base = NextIndex(command);
  for (std::size_t i = 0; i < 4; ++i) command.vertices.push_back({corners[i], uvs[i], color});
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) command.indices.push_back(base + i);
}

void AppendSquare(DrawCommand& command, glm::vec2 center, float size, Color color) {
  const float h = size * 0.5f;
  // Positions have y up while v grows downwards from the image's top, so the bottom corners take v
  // = 1.
  AppendQuad(command,
             {center + glm::vec2(-h, -h), center + glm::vec2(h, -h), center + glm::vec2(h, h),
              center + glm::vec2(-h, h)},
             {glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0), glm::vec2(0, 0)}, color);
}

void AppendFan(DrawCommand& command, glm::vec2 center, float radius, float startRadians,
               float sweepRadians, int segments, Color color) {
  // At least one segment, since the angle step divides by this count.
  segments = std::max(segments, 1);
  const std::uint32_t base = NextIndex(command);
  command.vertices.push_back({center, {0.5f, 0.5f}, color});
  // One more rim point than segments: 4 segments give 5 rim points plus the centre. On a full turn
  // the last point lands on the first, so the fan closes without wrapping indices.
  for (int i = 0; i <= segments; ++i) {
    const float a = startRadians + sweepRadians * static_cast<float>(i) / static_cast<float>(segments);
    command.vertices.push_back({OnCircle(center, radius, a), {0.5f, 0.5f}, color});
  }
  for (std::uint32_t i = 1; i <= static_cast<std::uint32_t>(segments); ++i) {
    command.indices.push_back(base);
    command.indices.push_back(base + i);
    command.indices.push_back(base + i + 1);
  }
}

// A ring or arc strip made of inner and outer vertex pairs, so neighbouring segments share a pair
// and the index step is 2. From base 0, segment 1 uses 2, 3, 5 and 2, 5, 4.
void AppendBand(DrawCommand& command, glm::vec2 center, float innerRadius, float outerRadius,
                float startRadians, float sweepRadians, int segments, Color color) {
  segments = std::max(segments, 1);
  const std::uint32_t base = NextIndex(command);
  for (int i = 0; i <= segments; ++i) {
    const float a = startRadians + sweepRadians * static_cast<float>(i) / static_cast<float>(segments);
    command.vertices.push_back({OnCircle(center, innerRadius, a), {0.5f, 0.5f}, color});
    command.vertices.push_back({OnCircle(center, outerRadius, a), {0.5f, 0.5f}, color});
  }
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
    const std::uint32_t inner = base + 2 * i, outer = inner + 1;
    for (std::uint32_t k : {inner, outer, outer + 2, inner, outer + 2, inner + 2}) command.indices.push_back(k);
  }
}

void AppendPolygon(DrawCommand& command, glm::vec2 center, const std::vector<glm::vec2>& corners, float width,
                   Color color, bool convex) {
  if (corners.size() < 3) return;
  const std::uint32_t base = NextIndex(command);
  const auto n = static_cast<std::uint32_t>(corners.size());
  const glm::vec2 uv(0.5f, 0.5f);
  // A width that is zero, negative or NaN means filled. A convex outline can fan from its first
  // corner, needing no centre vertex: 5 corners give 3 triangles.
  if (!(width > 0.f) && convex) {
    for (const glm::vec2& c : corners) command.vertices.push_back({c, uv, color});
    for (std::uint32_t i = 1; i + 1 < n; ++i) {
      command.indices.push_back(base);
      command.indices.push_back(base + i);
      command.indices.push_back(base + i + 1);
    }
    return;
  }
  // A non-convex outline such as a star fans from the centre instead, which works while each edge
  // can be seen from there. The modulo joins the last corner to the first.
  if (!(width > 0.f)) {
    command.vertices.push_back({center, uv, color});
    for (const glm::vec2& c : corners) command.vertices.push_back({c, uv, color});
    for (std::uint32_t i = 0; i < n; ++i) {
      command.indices.push_back(base);
      command.indices.push_back(base + 1 + i);
      command.indices.push_back(base + 1 + (i + 1) % n);
    }
    return;
  }
  // Each corner pulled towards the centre by the band's share of its distance.
  for (const glm::vec2& c : corners) {
    const float d = glm::length(c - center);
    // With d = 10 and width = 2 the inner corner keeps 0.8 of its distance. A width beyond d
    // collapses it onto the centre, and a corner already there skips the division. The width is
    // measured towards the centre, so across a straight edge the band comes out narrower.
    const float keep = d > 0.f ? std::max(0.f, d - width) / d : 0.f;
    command.vertices.push_back({center + (c - center) * keep, uv, color});
    command.vertices.push_back({c, uv, color});
  }
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t inner = base + 2 * i, outer = inner + 1;
    const std::uint32_t nextInner = base + 2 * ((i + 1) % n), nextOuter = nextInner + 1;
    for (std::uint32_t k : {inner, outer, nextOuter, inner, nextOuter, nextInner}) command.indices.push_back(k);
  }
}

void AppendLine(DrawCommand& command, glm::vec2 from, glm::vec2 to, float width, Color color) {
  const glm::vec2 along = to - from;
  const float length = glm::length(along);
  if (!(length > 0.f)) return;  // a point has no direction to widen across
  // The left-hand normal, scaled to half the width. From (0, 0) to (4, 0) with width 2 it is (0,
  // 1), so the quad spans y from -1 to 1.
  const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width * 0.5f);
  const glm::vec2 uv(0.5f, 0.5f);
  AppendQuad(command, {from - side, to - side, to + side, from + side}, {uv, uv, uv, uv}, color);
}

void AppendRect(DrawCommand& command, glm::vec2 low, glm::vec2 high, bool filled, float width, Color color) {
  if (!(high.x > low.x && high.y > low.y)) return;  // an empty health bar draws nothing
  if (filled) {
    const glm::vec2 uv(0.5f, 0.5f);
    AppendQuad(command, {low, glm::vec2(high.x, low.y), high, glm::vec2(low.x, high.y)}, {uv, uv, uv, uv}, color);
    return;
  }
  // Four bars inside the edge, so the outline never grows the rectangle.
  const float w = std::min({width, (high.x - low.x) * 0.5f, (high.y - low.y) * 0.5f});
  const float midY = (low.y + high.y) * 0.5f;
  AppendLine(command, {low.x, low.y + w * 0.5f}, {high.x, low.y + w * 0.5f}, w, color);
  AppendLine(command, {low.x, high.y - w * 0.5f}, {high.x, high.y - w * 0.5f}, w, color);
  // The side bars fill only the gap between the top and bottom bars, so translucent corners are
  // not blended twice. A 10 by 6 rectangle with w = 1 gives 2, running the sides from 1 to 5 above
  // the low edge. At 0 the two horizontal bars already cover everything.
  const float sideHalf = (high.y - low.y) * 0.5f - w;
  if (sideHalf <= 0.f) return;
  AppendLine(command, {low.x + w * 0.5f, midY - sideHalf}, {low.x + w * 0.5f, midY + sideHalf}, w, color);
  AppendLine(command, {high.x - w * 0.5f, midY - sideHalf}, {high.x - w * 0.5f, midY + sideHalf}, w, color);
}

// Corners around the origin, counter-clockwise from +x. A positive starInner is itself a radius,
// not a ratio, and is used for every odd corner, so 5 sides give 10 corners. Fewer than 3 sides
// count as 3.
std::vector<glm::vec2> PolygonCorners(int sides, float radius, float starInner) {
  const int points = std::max(sides, 3);
  const bool star = starInner > 0.f;
  const int count = star ? points * 2 : points;
  std::vector<glm::vec2> corners;
  corners.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(count);
    const float r = star && i % 2 == 1 ? starInner : radius;
    corners.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return corners;
}

// Pass as first the vertex count taken before appending a shape, so earlier shapes in the command
// stay put. The w of 1 lets the matrix's translation apply; the resulting z is dropped.
void TransformVertices(DrawCommand& command, std::size_t first, const glm::mat4& localToWorld) {
  for (std::size_t i = first; i < command.vertices.size(); ++i) {
    DrawVertex& v = command.vertices[i];
    v.position = glm::vec2(localToWorld * glm::vec4(v.position, 0.f, 1.f));
  }
}

int CircleSegments(float radiusPixels) {
  constexpr float kPixelsPerSegment = 6.f;
  constexpr int kMinSegments = 12, kMaxSegments = 128;
  if (!(radiusPixels > 0.f)) return kMinSegments;
  const float wanted = std::ceil(kTwoPi * radiusPixels / kPixelsPerSegment);
  // A radius of 60 pixels wants 62.8, rounded up to 63 segments; a radius of 5 wants 6 and gets
  // 12. Clamping while still a float keeps huge radii from overflowing the int conversion.
  return static_cast<int>(std::clamp(wanted, static_cast<float>(kMinSegments), static_cast<float>(kMaxSegments)));
}

}  // namespace engine
