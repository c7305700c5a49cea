/*
 * Draws a rounded rectangle as one fan of triangles. Populate limits the radius, leaves filled
 * images and square corners to the base Image, and otherwise submits the points from
 * RoundedOutline as a single draw command.
 */
#include "views/kit/RoundedImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/ui/ImageMesh.h"

namespace riftguard {
namespace {

constexpr int kCornerSteps = 8;

// Convex outline around its centre (the first point), anticlockwise.
std::vector<glm::vec2> RoundedOutline(const engine::Rect& r, float radius) {
  // The order must match the start angles below, -90, 0, 90 and 180 degrees; swapping two centres
  // would make the outline cross itself.
  const glm::vec2 centres[4] = {{r.XMax() - radius, r.y + radius},
                                {r.XMax() - radius, r.YMax() - radius},
                                {r.x + radius, r.YMax() - radius},
                                {r.x + radius, r.y + radius}};
  std::vector<glm::vec2> points{r.Center()};
  constexpr float kQuarter = std::numbers::pi_v<float> * 0.5f;
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -kQuarter + kQuarter * static_cast<float>(corner);
    // Both ends of each arc are included, so the straight sides are simply the gaps between arcs.
    // With 8 steps that is 4 * 9 points, plus the centre and the closing point: 38.
    for (int step = 0; step <= kCornerSteps; ++step) {
      const float a = start + kQuarter * static_cast<float>(step) / kCornerSteps;
      points.push_back(centres[corner] + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
  }
  points.push_back(points[1]);  // closes the fan
  return points;
}

}  // namespace

void RoundedImage::Populate(engine::DrawList& out, const engine::Rect& worldRect,
                            const engine::GraphicDrawContext& context) const {
  // Capped at half the shorter side so that opposite corners cannot overlap: a 100 by 40 rectangle
  // with a scaled radius of 30 is drawn with 20.
  const float radius = std::min(cornerRadius * context.scale.x, std::min(worldRect.width, worldRect.height) * 0.5f);
  if (fillMethod != engine::ImageFillMethod::None || radius <= 0.f) {
    Image::Populate(out, worldRect, context);
    return;
  }
  const engine::Color drawColor = DrawColor(context);
  if (drawColor.a <= 0.f || worldRect.width <= 0.f || worldRect.height <= 0.f) return;
  engine::DrawCommand command;
  command.texture = sprite.texture;
  engine::AppendFan(command, RoundedOutline(worldRect, radius), worldRect, drawColor);
  Submit(out, std::move(command), context);
}

}  // namespace riftguard
