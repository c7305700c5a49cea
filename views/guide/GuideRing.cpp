/*
 * Draws the band that marks a target as a single triangle mesh: a round ring, or a rounded
 * rectangular frame when `frame` is set. Both shapes lay their vertices in pairs, outer then
 * inner, and join neighbouring pairs with two triangles. The frame closes by wrapping its index,
 * the ring by repeating its first pair at the end.
 */
#include "views/guide/GuideRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace riftguard {
namespace {

constexpr int kSegments = 48;
constexpr int kCornerSegments = 8;
constexpr float kCornerRadius = 26.f;

// Points of a rounded rectangle, corner by corner, the same count for any size.
std::vector<glm::vec2> RoundedOutline(const engine::Rect& r, float radius) {
  // A radius of zero or less puts a corner's nine points on one spot, but the count stays 36,
  // which pairing two outlines relies on.
  radius = std::clamp(radius, 0.f, std::min(r.width, r.height) * 0.5f);
  // Counter-clockwise from the top right, matching the quarter turn each corner starts at: corner
  // 1, point 4 lies at 135 degrees.
  const glm::vec2 centres[4] = {{r.XMax() - radius, r.YMax() - radius},
                                {r.x + radius, r.YMax() - radius},
                                {r.x + radius, r.y + radius},
                                {r.XMax() - radius, r.y + radius}};
  std::vector<glm::vec2> points;
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= kCornerSegments; ++i) {
      const float a = std::numbers::pi_v<float> * 0.5f * (static_cast<float>(c) + static_cast<float>(i) / kCornerSegments);
      points.push_back(centres[c] + glm::vec2(std::cos(a), std::sin(a)) * radius);
    }
  return points;
}

}  // namespace

void GuideRing::Populate(engine::DrawList& out, const engine::Rect& worldRect,
                         const engine::GraphicDrawContext& context) const {
  const engine::Color drawColor = DrawColor(context);
  const float outer = std::min(worldRect.width, worldRect.height) * 0.5f;
  // A band wider than the ring's radius gives an inner radius of 0, a full disc.
  const float inner = std::max(0.f, outer - bandWidth * context.scale.x);
  if (drawColor.a <= 0.f || outer <= 0.f) return;
  const glm::vec2 centre = worldRect.Center();
  engine::DrawCommand command;
  if (frame) {
    // Limited to half the shorter side, so the inner rectangle never gets a negative size.
    const float band = std::min(bandWidth * context.scale.x, outer);
    const float radius = kCornerRadius * context.scale.x;
    const engine::Rect in{worldRect.x + band, worldRect.y + band, worldRect.width - 2.f * band,
                          worldRect.height - 2.f * band};
    // Taking the band off the radius keeps both arcs on the same centre, so the band is equally
    // wide round the corners while the radius exceeds it.
    const std::vector<glm::vec2> o = RoundedOutline(worldRect, radius), n = RoundedOutline(in, radius - band);
    for (std::size_t i = 0; i < o.size(); ++i) {
      command.vertices.push_back({o[i], {0.f, 0.f}, drawColor});
      command.vertices.push_back({n[i], {0.f, 0.f}, drawColor});
    }
    const auto count = static_cast<std::uint32_t>(o.size());
    for (std::uint32_t i = 0; i < count; ++i) {
      // The modulo joins the last pair, 35, back to pair 0.
      const std::uint32_t a = 2 * i, b = 2 * ((i + 1) % count);
      for (const std::uint32_t v : {a, a + 1, b, a + 1, b + 1, b}) command.indices.push_back(v);
    }
    Submit(out, std::move(command), context);
    return;
  }
  // Runs to 48 inclusive, making 49 pairs, so the last segment can use o + 2 and o + 3 without
  // wrapping.
  for (int i = 0; i <= kSegments; ++i) {
    const float a = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
    const glm::vec2 direction{std::cos(a), std::sin(a)};
    command.vertices.push_back({centre + direction * outer, {0.f, 0.f}, drawColor});
    command.vertices.push_back({centre + direction * inner, {0.f, 0.f}, drawColor});
  }
  for (std::uint32_t i = 0; i < kSegments; ++i) {
    const std::uint32_t o = 2 * i;
    for (const std::uint32_t v : {o, o + 1, o + 2, o + 1, o + 3, o + 2}) command.indices.push_back(v);
  }
  Submit(out, std::move(command), context);
}

}  // namespace riftguard
