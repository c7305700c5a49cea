/*
 * Builds the backdrop of a map segment as one shape graphic. The tree, pine, rock and pond helpers
 * append their parts to a shared vector, SegmentScenery sets them out at fixed spots, and
 * BuildMapScenery passes the finished list to a single ShapeBox sized like the segment. The order
 * of the parts matters: shadows go in first and a dark rim goes in before the fill it outlines.
 */
#include "views/screens/MapScenery.h"

#include <vector>

#include "engine/core/object/Transform.h"
#include "engine/core/ui/RectTransform.h"
#include "presentation/Palette.h"
#include "views/kit/ShapeGraphic.h"

namespace riftguard {
namespace {

using engine::Color;
using glm::vec2;
namespace pal = palette;

// The two other leaf shades are computed from this one at start-up, so it must stay declared above
// them.
const Color kLeaf = pal::SeriesTint(2).glow;
const Color kLeafDark = pal::Shade(kLeaf, 0.62f);
const Color kLeafLight = pal::Shade(kLeaf, 1.35f);
const Color kBark{0.36f, 0.25f, 0.16f, 1.f};
const Color kWater{0.2f, 0.42f, 0.72f, 1.f};
const Color kShadow{0.f, 0.f, 0.f, 0.22f};

// A disc of radius 0.5 is one unit across, so scaling it by `size` gives exactly that width and
// height.
ShapePart Oval(const char* name, vec2 at, vec2 size, Color color) {
  ShapePart part = Disc(name, 0.5f, color, at);
  part.scale = size;
  return part;
}

// A round tree standing on `at`, `s` times the usual size.
void Tree(std::vector<ShapePart>& p, vec2 at, float s) {
  // Offsets and sizes are both multiplied by `s`, so a tree grows from its foot: at 0.8 the shadow
  // is 64 x 19.2 and moves by (6.4, -3.2).
  p.push_back(Oval("Shadow", at + vec2(8.f, -4.f) * s, vec2(80.f, 24.f) * s, kShadow));
  p.push_back(Box("TrunkRim", vec2(20.f, 40.f) * s, {0.5f, 0.f}, pal::kOutline, at + vec2(0.f, -3.f) * s));
  p.push_back(Box("Trunk", vec2(14.f, 36.f) * s, {0.5f, 0.f}, kBark, at));
  // Each blob is x, y and radius. The rims of the three blobs go in before the fills, so no
  // outline cuts across a neighbouring blob; both loops need the same list.
  for (const glm::vec3& blob : {glm::vec3(-18.f, 44.f, 26.f), glm::vec3(18.f, 46.f, 26.f), glm::vec3(0.f, 66.f, 30.f)})
    p.push_back(Disc("CanopyRim", (blob.z + 4.f) * s, pal::kOutline, at + vec2(blob.x, blob.y) * s));
  for (const glm::vec3& blob : {glm::vec3(-18.f, 44.f, 26.f), glm::vec3(18.f, 46.f, 26.f), glm::vec3(0.f, 66.f, 30.f)})
    p.push_back(Disc("Canopy", blob.z * s, kLeafDark, at + vec2(blob.x, blob.y) * s));
  p.push_back(Disc("Leaves", 22.f * s, kLeaf, at + vec2(-6.f, 64.f) * s));
  p.push_back(Disc("Light", 9.f * s, kLeafLight, at + vec2(-12.f, 72.f) * s));
}

// A pine: three stacked triangles.
void Pine(std::vector<ShapePart>& p, vec2 at, float s) {
  p.push_back(Oval("Shadow", at + vec2(6.f, -4.f) * s, vec2(60.f, 18.f) * s, kShadow));
  p.push_back(Box("Trunk", vec2(12.f, 22.f) * s, {0.5f, 0.f}, kBark, at));
  for (int tier = 0; tier < 3; ++tier) {
    const float k = static_cast<float>(tier);
    const vec2 c = at + vec2(0.f, 34.f + 22.f * k) * s;
    // Tiers sit at heights 34, 56 and 78 with needle radii 32, 24 and 16, each rim 6 wider. Rim
    // and needles alternate here, so a higher tier's outline stays visible over the tier below.
    p.push_back(Polygon("NeedlesRim", 3, (38.f - 8.f * k) * s, pal::kOutline, 90.f, c));
    p.push_back(Polygon("Needles", 3, (32.f - 8.f * k) * s, tier == 2 ? kLeaf : kLeafDark, 90.f, c));
  }
}

void Rock(std::vector<ShapePart>& p, vec2 at, float s) {
  p.push_back(Oval("Shadow", at + vec2(6.f, -10.f) * s, vec2(64.f, 20.f) * s, kShadow));
  // Rim and rock share the side count and the angle, which keeps the outline even all round.
  p.push_back(Polygon("RockRim", 7, 28.f * s, pal::kOutline, 10.f, at));
  p.push_back(Polygon("Rock", 7, 24.f * s, pal::kStone, 10.f, at));
  p.push_back(Polygon("Face", 5, 11.f * s, pal::Shade(pal::kStone, 1.3f), 30.f, at + vec2(-7.f, 7.f) * s));
  p.push_back(Polygon("Pebble", 6, 10.f * s, pal::Shade(pal::kStone, 0.85f), 0.f, at + vec2(28.f, -8.f) * s));
}

void Pond(std::vector<ShapePart>& p, vec2 at, vec2 size) {
  p.push_back(Oval("Bank", at, size + vec2(16.f), pal::Shade(pal::kStone, 0.8f)));
  p.push_back(Oval("Water", at, size, kWater));
  p.push_back(Oval("Deep", at + vec2(6.f, -3.f), size * 0.6f, pal::Shade(kWater, 0.8f)));
  // The place and size follow the pond: at 170 x 70 the ripple lies at (-30.6, 8.4) and measures
  // 59.5 x 24.5. The oval is turned into a ring before it is added.
  ShapePart ripple = Oval("Ripple", at + vec2(-size.x * 0.18f, size.y * 0.12f), size * 0.35f,
                          pal::WithAlpha(pal::kArrayGlow, 0.55f));
  ripple.kind = engine::ShapeKind::Ring;
  ripple.innerRadius = 0.42f;
  p.push_back(ripple);
  p.push_back(Oval("Lily", at + vec2(size.x * 0.25f, -size.y * 0.1f), vec2(22.f, 12.f), kLeaf));
}

std::vector<ShapePart> SegmentScenery() {
  std::vector<ShapePart> p;
  // Above the path (it may pass under the top bar; it is only land).
  Tree(p, {-700.f, 250.f}, 1.f);
  Pine(p, {-560.f, 270.f}, 1.f);
  Pond(p, {-330.f, 290.f}, {170.f, 70.f});
  Rock(p, {-150.f, 250.f}, 0.9f);
  Pine(p, {130.f, 270.f}, 1.1f);
  Tree(p, {330.f, 260.f}, 0.9f);
  Rock(p, {500.f, 240.f}, 0.8f);
  Tree(p, {660.f, 280.f}, 1.1f);
  // Below the mines.
  Pond(p, {-620.f, -385.f}, {200.f, 70.f});
  Tree(p, {-420.f, -420.f}, 0.8f);
  Rock(p, {-250.f, -390.f}, 0.9f);
  Pine(p, {-90.f, -425.f}, 0.85f);
  Tree(p, {110.f, -425.f}, 0.85f);
  Pond(p, {330.f, -385.f}, {160.f, 60.f});
  Pine(p, {540.f, -425.f}, 0.85f);
  Rock(p, {690.f, -395.f}, 0.8f);
  return p;
}

}  // namespace

void BuildMapScenery(engine::World& world, engine::Transform& segment) {
  // The cast is unchecked, so `segment` must be a RectTransform.
  const glm::vec2 size = static_cast<engine::RectTransform&>(segment).SizeDelta();
  ShapeGraphic& land = ShapeBox(world, "Scenery", segment, {0.5f, 0.5f}, {0.f, 0.f}, size, SegmentScenery(), 1.f);
  land.GetTransform().SetAsFirstSibling();
}

}  // namespace riftguard
