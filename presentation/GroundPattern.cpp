#include "presentation/GroundPattern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/object/Transform.h"
#include "engine/core/render/ShapeGeometry.h"
#include "engine/core/resources/ResourceStore.h"
#include "presentation/Palette.h"
#include "base/GameHost.h"

namespace riftguard {
namespace {

using engine::Color;
constexpr float kTwoPi = 6.28318530718f;
// Two tufts or pebbles a tile read as grass without cluttering it.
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

// One grass tile of the checker, its shade varied, with tufts and pebbles.
void PaintTile(GroundBake& into, int tx, int ty, float tileSize) {
  const Color grassA{0.17f, 0.24f, 0.15f, 1.f};
  const Color grassB{0.15f, 0.215f, 0.14f, 1.f};
  const Color tuft{0.23f, 0.32f, 0.18f, 1.f};
  const Color pebble{0.26f, 0.26f, 0.22f, 1.f};
  const glm::vec2 low(static_cast<float>(tx) * tileSize, static_cast<float>(ty) * tileSize);
  const float vary = 0.94f + 0.1f * Noise(tx, ty, 1);
  into.FillRect(low, low + glm::vec2(tileSize), palette::Shade((tx + ty) % 2 == 0 ? grassA : grassB, vary));
  for (int k = 0; k < kMarksPerTile; ++k) {
    const glm::vec2 p = low + glm::vec2(Noise(tx, ty, 10 + k), Noise(tx, ty, 20 + k)) * (tileSize - 0.4f) + 0.2f;
    if (Noise(tx, ty, 30 + k) < 0.75f) {
      for (int blade = -1; blade <= 1; ++blade)
        into.FillLine(p + glm::vec2(0.12f * static_cast<float>(blade), 0.f),
                      p + glm::vec2(0.22f * static_cast<float>(blade), 0.32f), 0.07f, tuft);
    } else {
      into.FillDisc(p, 0.13f, pebble);
    }
  }
}

// FNV-1a over the raw bits of the layout's numbers.
void Mix(std::uint64_t& hash, float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 4; ++i) {
    hash ^= (bits >> (8 * i)) & 0xffu;
    hash *= 0x100000001b3ull;
  }
}

// The last image baked in this process: later battles on the same layout
// (each with its own resources, as tests have) copy it instead of painting.
struct LastBake {
  std::string path;
  int width = 0;
  int height = 0;
  std::shared_ptr<const std::vector<std::uint8_t>> pixels;  // shared with the resources, never copied
};
LastBake& Last() {
  static LastBake last;
  return last;
}

}  // namespace

GroundBake GroundPattern::Bake() const {
  GroundBake into(glm::vec2(-halfExtent), glm::vec2(halfExtent), pixelsPerUnit);
  if (tileSize > 0.f) {
    const int tiles = static_cast<int>(std::ceil(halfExtent / tileSize));
    for (int ty = -tiles; ty < tiles; ++ty)
      for (int tx = -tiles; tx < tiles; ++tx) PaintTile(into, tx, ty, tileSize);
  }

  // Paths from the gates, worn in the middle, fading at the edges.
  const Color dirt{0.3f, 0.26f, 0.19f, 1.f};
  for (const glm::vec2& gate : gates) {
    into.FillLine(gate, glm::vec2(0.f), 6.f, palette::WithAlpha(dirt, 0.35f));
    into.FillLine(gate, glm::vec2(0.f), 3.6f, palette::WithAlpha(dirt, 0.55f));
    into.FillDisc(gate, 5.5f, {0.16f, 0.1f, 0.14f, 0.55f});
    into.FillDisc(gate, 3.8f, {0.12f, 0.06f, 0.11f, 0.5f});
  }

  // The clearing: soft dirt rings, then a paved circle with radial joints.
  into.FillDisc({}, clearingRadius, palette::WithAlpha(dirt, 0.35f));
  into.FillDisc({}, clearingRadius * 0.85f, palette::WithAlpha(dirt, 0.45f));
  const float paved = clearingRadius * 0.6f;
  const Color stone{0.36f, 0.35f, 0.33f, 1.f};
  const Color joint{0.28f, 0.27f, 0.26f, 1.f};
  into.FillDisc({}, paved, palette::WithAlpha(stone, 0.9f));
  into.FillBand({}, paved - 0.25f, paved, {0.22f, 0.21f, 0.2f, 1.f});
  into.FillBand({}, paved * 0.72f - 0.1f, paved * 0.72f + 0.1f, joint);
  for (int i = 0; i < 24; ++i) {
    const float a = kTwoPi * static_cast<float>(i) / 24.f;
    const glm::vec2 dir(std::cos(a), std::sin(a));
    into.FillLine(dir * (paved * 0.72f), dir * paved, 0.12f, joint);
  }
  return into;
}

std::string GroundPattern::ImagePath() const {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (float v : {halfExtent, tileSize, clearingRadius, pixelsPerUnit}) Mix(hash, v);
  for (const glm::vec2& gate : gates) {
    Mix(hash, gate.x);
    Mix(hash, gate.y);
  }
  char name[40];
  std::snprintf(name, sizeof name, "Texture/Battle/Ground_%016llx", static_cast<unsigned long long>(hash));
  return name;
}

engine::DrawCommand GroundPattern::BuildQuad(const engine::Rect& localView) const {
  engine::DrawCommand command;
  command.texture = m_registeredPath.empty() ? ImagePath() : m_registeredPath;
  // Only the part in view, its edges on whole texels so the image does not
  // slide under the cut.
  const float extent = 2.f * halfExtent;
  const float texels = std::max(1.f, std::round(extent * pixelsPerUnit));
  const auto toTexel = [&](float local, bool up) {
    const float at = (local + halfExtent) / extent * texels;
    return std::clamp(up ? std::ceil(at) : std::floor(at), 0.f, texels) / texels;
  };
  const float u0 = toTexel(localView.x, false), u1 = toTexel(localView.XMax(), true);
  const float v0 = toTexel(localView.y, false), v1 = toTexel(localView.YMax(), true);
  if (!(u1 > u0 && v1 > v0)) return command;
  const glm::vec2 low(-halfExtent + u0 * extent, -halfExtent + v0 * extent);
  const glm::vec2 high(-halfExtent + u1 * extent, -halfExtent + v1 * extent);
  // uv (0,0) is the image's top left: its first row is the highest y.
  command.vertices = {{low, {u0, 1.f - v0}, color},
                      {{high.x, low.y}, {u1, 1.f - v0}, color},
                      {high, {u1, 1.f - v1}, color},
                      {{low.x, high.y}, {u0, 1.f - v1}, color}};
  // Split along the other diagonal than AppendQuad: SDL's software renderer
  // then recognises the rectangle and blits it filtered, instead of mapping
  // two big triangles unfiltered (and, when they reach far off screen, wrongly).
  command.indices = {0, 1, 3, 1, 2, 3};
  engine::TransformVertices(command, 0, GetTransform().LocalToWorldMatrix());
  return command;
}

engine::Rect GroundPattern::LocalView(const engine::RenderContext& context) const {
  const glm::vec2 half(halfExtent);
  if (!(context.screenSize.y > 0.f)) return {-half.x, -half.y, half.x * 2.f, half.y * 2.f};
  const float aspect = context.screenSize.x / context.screenSize.y;
  const glm::vec2 box = glm::vec2(context.view.orthographicSize * aspect, context.view.orthographicSize);
  const float turn = glm::radians(context.view.rotationDegrees);
  const glm::vec2 right(std::cos(turn), std::sin(turn)), up(-right.y, right.x);
  glm::vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  for (float sx : {-1.f, 1.f})
    for (float sy : {-1.f, 1.f}) {
      const glm::vec2 corner = context.view.center + sx * box.x * right + sy * box.y * up;
      const glm::vec2 local(GetTransform().InverseTransformPoint({corner, 0.f}));
      low = glm::min(low, local);
      high = glm::max(high, local);
    }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void GroundPattern::EnsureImage(const std::string& path) const {
  m_registeredPath = path;
  if (!GameHost::IsAttached()) return;
  engine::ResourceStore& resources = GameHost::Resources();
  // Another battle with the same layout already baked it.
  if (resources.Exists(path, engine::ResourceKind::Sprite)) return;
  LastBake& last = Last();
  if (last.path != path) {
    GroundBake bake = Bake();
    last = {path, bake.Width(), bake.Height(), std::make_shared<const std::vector<std::uint8_t>>(bake.TakePixels())};
  }
  resources.ShareGeneratedImage(path, last.width, last.height, last.pixels);
}

void GroundPattern::Draw(const engine::RenderContext& context, engine::DrawList& out) const {
  if (!(halfExtent > 0.f)) return;
  const std::string path = ImagePath();
  if (path != m_registeredPath) EnsureImage(path);
  engine::DrawCommand quad = BuildQuad(LocalView(context));
  if (!quad.vertices.empty()) Submit(out, std::move(quad));
}

}  // namespace riftguard
