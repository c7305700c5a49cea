/*
 * Builds the triangles for filled images in two stages. The polygon functions cut a rectangle or
 * ellipse down to the filled share and return an outline, which AppendFan turns into vertices and
 * indices; the ring has a hole, so it skips the outline and writes its strip straight into the
 * command. Disc and ring share one set of sweep directions, and both appenders take texture
 * coordinates from the same vertex helper. Appending keeps whatever the command already holds.
 */
#include "engine/core/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
// Points along a full turn of a round edge: smooth at a HUD dial's size.
constexpr int kArcSteps = 72;

std::vector<glm::vec2> Corners(const Rect& r) {
  return {{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}};
}

DrawVertex VertexAt(glm::vec2 p, const Rect& imageRect, Color color) {
  const float u = imageRect.width != 0.f ? (p.x - imageRect.x) / imageRect.width : 0.f;
  const float v = imageRect.height != 0.f ? (p.y - imageRect.y) / imageRect.height : 0.f;
  // Positions grow upward while v grows downward, so a point on the top edge has v = 1 here and is
  // stored as 0.
  return {p, glm::vec2(u, 1.f - v), color};  // uv (0,0) is the image's top left
}

// Unit directions from straight up along the sweep, the last one exactly at
// its end; empty when nothing is swept.
std::vector<glm::vec2> SweepDirections(float amount, bool clockwise) {
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount <= 0.f) return {};
  const float end = amount * kTwoPi;
  // The step count scales with the sweep, so segments stay about equally long: amount 0.25 gives
  // 18 steps and 19 directions.
  const int steps = std::max(1, static_cast<int>(std::ceil(amount * kArcSteps)));
  const float side = clockwise ? 1.f : -1.f;
  std::vector<glm::vec2> directions;
  directions.reserve(static_cast<std::size_t>(steps) + 1);
  for (int i = 0; i <= steps; ++i) {
    const float a = end * static_cast<float>(i) / static_cast<float>(steps);
    directions.emplace_back(side * std::sin(a), std::cos(a));
  }
  return directions;
}

}  // namespace

std::vector<glm::vec2> HorizontalFillPolygon(const Rect& rect, float amount, bool fromRight) {
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount <= 0.f) return {};
  Rect filled = rect;
  filled.width = rect.width * amount;
  // With x 10, width 100 and amount 0.3, the filled part is 30 wide and starts at 110 - 30 = 80.
  if (fromRight) filled.x = rect.XMax() - filled.width;
  return Corners(filled);
}

std::vector<glm::vec2> RadialFillPolygon(const Rect& rect, float amount, bool clockwise) {
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount <= 0.f) return {};
  // No centre point here: the rectangle is convex, so a fan from its first corner covers it just
  // as well.
  if (amount >= 1.f) return Corners(rect);
  const glm::vec2 center = rect.Center();
  const glm::vec2 half(rect.width * 0.5f, rect.height * 0.5f);
  const float side = clockwise ? 1.f : -1.f;  // the anticlockwise sweep is the mirror image
  // Angles from straight up, clockwise, of the points the sweep passes.
  const float corner = std::atan2(half.x, half.y);
  const float twoPi = 2.f * std::numbers::pi_v<float>;
  // Measured from the real proportions, so the corners are not at 45 degrees unless the rectangle
  // is square. The order must match cornerOffsets below.
  const float cornerAngles[] = {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner,
                                twoPi - corner};
  const glm::vec2 cornerOffsets[] = {{half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}, {-half.x, half.y}};

  const float end = amount * twoPi;
  std::vector<glm::vec2> polygon{center, center + glm::vec2(0.f, half.y)};
  // Corners are added in sweep order until the end angle. On a square at amount 0.5 the end is 180
  // degrees: the corners at 45 and 135 are passed, and the edge point lands at the bottom middle,
  // giving five points. The strict comparison leaves a corner lying exactly at the end to the edge
  // point.
  for (int i = 0; i < 4 && cornerAngles[i] < end; ++i)
    polygon.push_back(center + glm::vec2(side * cornerOffsets[i].x, cornerOffsets[i].y));
  // Where the sweep's edge leaves the rectangle.
  const glm::vec2 dir(std::sin(end), std::cos(end));
  constexpr float kNever = std::numeric_limits<float>::infinity();
  // Distance along the direction to the vertical sides, and below to the horizontal ones; the
  // nearer one is where the ray leaves. A nearly parallel direction counts as never meeting that
  // side, which avoids dividing by almost zero.
  const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : kNever;
  const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : kNever;
  const glm::vec2 edge = dir * std::min(tx, ty);
  polygon.push_back(center + glm::vec2(side * edge.x, edge.y));
  return polygon;
}

std::vector<glm::vec2> RadialDiscPolygon(const Rect& rect, float amount, bool clockwise) {
  const std::vector<glm::vec2> directions = SweepDirections(amount, clockwise);
  if (directions.empty()) return {};
  const glm::vec2 center = rect.Center();
  const glm::vec2 half(rect.width * 0.5f, rect.height * 0.5f);
  std::vector<glm::vec2> polygon{center};
  // A full disc closes on its first point, which the fan then needs once only.
  const std::size_t count = amount >= 1.f ? directions.size() - 1 : directions.size();
  for (std::size_t i = 0; i < count; ++i) polygon.push_back(center + directions[i] * half);
  // Reusing the first rim point closes the disc without a seam, since the sine of a full turn is
  // not exactly 0 in floats. At amount 1 the 73 directions become the centre, 72 rim points and
  // this copy.
  if (amount >= 1.f) polygon.push_back(polygon[1]);
  return polygon;
}

void AppendRadialRing(DrawCommand& command, const Rect& rect, float amount, bool clockwise, float innerShare,
                      Color color) {
  const std::vector<glm::vec2> directions = SweepDirections(amount, clockwise);
  if (directions.size() < 2) return;
  innerShare = std::clamp(innerShare, 0.f, 1.f);
  const glm::vec2 center = rect.Center();
  const glm::vec2 half(rect.width * 0.5f, rect.height * 0.5f);
  // Indices count from the start of the command's vertex list, so they are offset by what is
  // already there.
  const auto first = static_cast<std::uint32_t>(command.vertices.size());
  for (const glm::vec2& d : directions) {
    command.vertices.push_back(VertexAt(center + d * half * innerShare, rect, color));
    command.vertices.push_back(VertexAt(center + d * half, rect, color));
  }
  for (std::uint32_t i = 0; i + 1 < directions.size(); ++i) {
    // Each direction wrote an inner then an outer vertex, so pair i starts at first + 2 * i and
    // the next pair follows directly. Two triangles fill the quad between them.
    const std::uint32_t inner = first + 2 * i, outer = inner + 1, nextInner = inner + 2, nextOuter = inner + 3;
    command.indices.insert(command.indices.end(), {inner, outer, nextOuter, inner, nextOuter, nextInner});
  }
}

void AppendFan(DrawCommand& command, const std::vector<glm::vec2>& polygon, const Rect& imageRect, Color color) {
  if (polygon.size() < 3) return;
  const auto first = static_cast<std::uint32_t>(command.vertices.size());
  for (const glm::vec2& p : polygon) command.vertices.push_back(VertexAt(p, imageRect, color));
  // Every triangle shares the first point, so n points give n - 2 triangles: four corners yield
  // (0, 1, 2) and (0, 2, 3).
  for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i) {
    command.indices.push_back(first);
    command.indices.push_back(first + i);
    command.indices.push_back(first + i + 1);
  }
}

}  // namespace engine
