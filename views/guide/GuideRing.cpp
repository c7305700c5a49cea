#include "views/guide/GuideRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace riftguard {
namespace {

constexpr int kSegments = 48;

}  // namespace

void GuideRing::Populate(engine::DrawList& out, const engine::Rect& worldRect,
                         const engine::GraphicDrawContext& context) const {
  const engine::Color drawColor = DrawColor(context);
  const float outer = std::min(worldRect.width, worldRect.height) * 0.5f;
  const float inner = std::max(0.f, outer - bandWidth * context.scale.x);
  if (drawColor.a <= 0.f || outer <= 0.f) return;
  const glm::vec2 centre = worldRect.Center();
  engine::DrawCommand command;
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
