#include "presentation/GroundPattern.h"

#include <cmath>
#include <cstdint>

#include "engine/core/object/Transform.h"
#include "engine/core/render/ShapeGeometry.h"
#include "presentation/Palette.h"

namespace riftguard {
namespace {

using engine::Color;
constexpr float kTwoPi = 6.28318530718f;
// Tufts and pebbles cost the software rasteriser; two a tile read as grass.
constexpr int kMarksPerTile = 2;

// A fixed hash of a tile's coordinates: the same field every battle.
float Noise(int x, int y, int salt) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                    static_cast<std::uint32_t>(salt) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xffffu) / 65535.f;
}

void Rect(engine::DrawCommand& c, glm::vec2 low, glm::vec2 high, Color color) {
  const glm::vec2 uv(0.5f);
  engine::AppendQuad(c, {low, glm::vec2(high.x, low.y), high, glm::vec2(low.x, high.y)}, {uv, uv, uv, uv}, color);
}

constexpr int kTilesPerPatch = 4;

// One grass tile of the checker, its shade varied, with tufts and pebbles.
void AddTile(engine::DrawCommand& into, int tx, int ty, float tileSize) {
  const Color grassA{0.17f, 0.24f, 0.15f, 1.f};
  const Color grassB{0.15f, 0.215f, 0.14f, 1.f};
  const Color tuft{0.23f, 0.32f, 0.18f, 1.f};
  const Color pebble{0.26f, 0.26f, 0.22f, 1.f};
  const glm::vec2 low(static_cast<float>(tx) * tileSize, static_cast<float>(ty) * tileSize);
  const float vary = 0.94f + 0.1f * Noise(tx, ty, 1);
  Rect(into, low, low + glm::vec2(tileSize), palette::Shade((tx + ty) % 2 == 0 ? grassA : grassB, vary));
  for (int k = 0; k < kMarksPerTile; ++k) {
    const glm::vec2 p = low + glm::vec2(Noise(tx, ty, 10 + k), Noise(tx, ty, 20 + k)) * (tileSize - 0.4f) + 0.2f;
    if (Noise(tx, ty, 30 + k) < 0.75f) {
      for (int blade = -1; blade <= 1; ++blade)
        engine::AppendLine(into, p + glm::vec2(0.12f * static_cast<float>(blade), 0.f),
                           p + glm::vec2(0.22f * static_cast<float>(blade), 0.32f), 0.07f, tuft);
    } else {
      engine::AppendFan(into, p, 0.13f, 0.f, kTwoPi, 6, pebble);
    }
  }
}


engine::Rect Bounds(const engine::DrawCommand& c) {
  if (c.vertices.empty()) return {};
  glm::vec2 low(c.vertices.front().position), high(low);
  for (const engine::DrawVertex& v : c.vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x <= b.XMax() && b.x <= a.XMax() && a.y <= b.YMax() && b.y <= a.YMax();
}

}  // namespace

void GroundPattern::Build() const {
  m_built = true;
  m_patches.clear();
  const int tiles = static_cast<int>(std::ceil(halfExtent / tileSize / kTilesPerPatch)) * kTilesPerPatch;
  for (int py = -tiles; py < tiles; py += kTilesPerPatch)
    for (int px = -tiles; px < tiles; px += kTilesPerPatch) {
      engine::DrawCommand& patch = m_patches.emplace_back().triangles;
      for (int ty = py; ty < py + kTilesPerPatch; ++ty)
        for (int tx = px; tx < px + kTilesPerPatch; ++tx) AddTile(patch, tx, ty, tileSize);
    }

  engine::DrawCommand& into = m_patches.emplace_back().triangles;

  // Paths from the gates, worn in the middle, fading at the edges.
  const Color dirt{0.3f, 0.26f, 0.19f, 1.f};
  for (const glm::vec2& gate : gates) {
    engine::AppendLine(into, gate, glm::vec2(0.f), 6.f, palette::WithAlpha(dirt, 0.35f));
    engine::AppendLine(into, gate, glm::vec2(0.f), 3.6f, palette::WithAlpha(dirt, 0.55f));
    engine::AppendFan(into, gate, 5.5f, 0.f, kTwoPi, 40, {0.16f, 0.1f, 0.14f, 0.55f});
    engine::AppendFan(into, gate, 3.8f, 0.f, kTwoPi, 32, {0.12f, 0.06f, 0.11f, 0.5f});
  }

  // The clearing: soft dirt rings, then a paved circle with radial joints.
  engine::AppendFan(into, {}, clearingRadius, 0.f, kTwoPi, 96, palette::WithAlpha(dirt, 0.35f));
  engine::AppendFan(into, {}, clearingRadius * 0.85f, 0.f, kTwoPi, 96, palette::WithAlpha(dirt, 0.45f));
  const float paved = clearingRadius * 0.6f;
  const Color stone{0.36f, 0.35f, 0.33f, 1.f};
  engine::AppendFan(into, {}, paved, 0.f, kTwoPi, 96, palette::WithAlpha(stone, 0.9f));
  engine::AppendBand(into, {}, paved - 0.25f, paved, 0.f, kTwoPi, 96, {0.22f, 0.21f, 0.2f, 1.f});
  engine::AppendBand(into, {}, paved * 0.72f - 0.1f, paved * 0.72f + 0.1f, 0.f, kTwoPi, 72, {0.28f, 0.27f, 0.26f, 1.f});
  for (int i = 0; i < 24; ++i) {
    const float a = kTwoPi * static_cast<float>(i) / 24.f;
    const glm::vec2 dir(std::cos(a), std::sin(a));
    engine::AppendLine(into, dir * (paved * 0.72f), dir * paved, 0.12f, {0.28f, 0.27f, 0.26f, 1.f});
  }
  for (Patch& patch : m_patches) patch.bounds = Bounds(patch.triangles);
}

const std::vector<GroundPattern::Patch>& GroundPattern::LocalPatches() const {
  if (!m_built) Build();
  return m_patches;
}

void GroundPattern::Draw(const engine::RenderContext& context, engine::DrawList& out) const {
  // The view in the ground's space (the ground is laid flat and unturned).
  const glm::vec3 origin = GetTransform().Position();
  const float aspect = context.screenSize.y > 0.f ? context.screenSize.x / context.screenSize.y : 0.f;
  const glm::vec2 half = glm::vec2(context.view.orthographicSize * aspect, context.view.orthographicSize) * 1.5f;
  const glm::vec2 centre = context.view.center - glm::vec2(origin);
  const engine::Rect view{centre.x - half.x, centre.y - half.y, half.x * 2.f, half.y * 2.f};
  for (const Patch& patch : LocalPatches()) {
    if (aspect > 0.f && !Overlaps(patch.bounds, view)) continue;
    engine::DrawCommand command = patch.triangles;
    for (engine::DrawVertex& v : command.vertices) v.color = v.color * color;
    engine::TransformVertices(command, 0, GetTransform().LocalToWorldMatrix());
    Submit(out, std::move(command));
  }
}

}  // namespace riftguard
