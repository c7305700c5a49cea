/*
 * Builds the battlefield's scenery from drawn shapes under the field's transform.
 * BuildBattlefieldLook gathers the gate positions first, because the ground pattern and the portal
 * gates both work from that one list, then dresses the array if its range child exists. The
 * builders create pieces through Part and give the moving ones a ShapeMotion through Animate.
 * After that ArrayHealthTint works by itself: in LateUpdate it reads the ArrayHealthLook above it
 * and passes one tint to the motions below it.
 */
#include "presentation/Battlefield.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/object/World.h"
#include "presentation/ArrayHealthLook.h"
#include "presentation/GroundPattern.h"
#include "presentation/Palette.h"
#include "presentation/ShapeMotion.h"
#include "presentation/ShapeParts.h"

namespace riftguard {
namespace {

using engine::Color;
using glm::vec2;
namespace pal = palette;

constexpr int kGroundOrder = -50;
constexpr int kSceneryOrder = -30;  // gates and the array, under every unit
constexpr float kDefaultAnchorDistance = 26.f;
constexpr float kArrayRadius = ArrayHealthLook::kBodyPerRange;

const Color kArrayGlow = pal::kArrayGlow;
const Color kPortal = pal::kPortal;
const Color kStone = pal::kStone;

// Adds a new ShapeMotion to the object; pieces that only spin pass 0 for pulse and glow. The
// phases used here run from 0 to just under 1, which spreads a group's pieces over the cycle.
ShapeMotion& Animate(engine::GameObject& object, float spin, float pulse, float glow, float period, float phase = 0.f) {
  auto& motion = object.AddComponent<ShapeMotion>();
  motion.spinDegrees = spin;
  motion.pulse = pulse;
  motion.glow = glow;
  motion.periodSeconds = period;
  motion.phase = phase;
  return motion;
}

engine::GameObject& Part(engine::World& world, engine::Transform& parent, const ShapePart& part, int order) {
  return AddShapePart(world, parent, part, order).GetGameObject();
}

// Sours the array's glowing pieces as its health falls, and flashes them
// red when a teleport gets through.
class ArrayHealthTint : public engine::Component {
 public:
  bool UsesUpdate() const override { return false; }  // LateUpdate only
  ArrayHealthTint() = default;
  // Only the base is copied: with m_listed carried over as true, the copy would go on tinting the
  // original's pieces through the copied handles.
  ArrayHealthTint(const ArrayHealthTint& other) : engine::Component(other) {}  // a copy lists its own pieces

 protected:
  void LateUpdate() override {
    const auto* array = GetGameObject().GetComponentInParent<ArrayHealthLook>();
    const float fill = array ? std::clamp(array->LookHealthFill(), 0.f, 1.f) : 1.f;
    Color tint = pal::Mix({1.f, 0.3f, 0.3f, 0.8f}, Color::White(), fill);
    // Mixed in after the health tint, so a hit shows red at full health as well.
    if (array && array->LookHitFlash() > 0.f) tint = pal::Mix(tint, {1.f, 0.15f, 0.15f, 1.f}, array->LookHitFlash());
    // The look's pieces are built with it, so they are looked up once.
    if (!m_listed) {
      for (ShapeMotion* motion : GetGameObject().GetComponentsInChildren<ShapeMotion>(true)) m_motions.emplace_back(motion);
      m_listed = true;
    }
    for (const engine::Handle<ShapeMotion>& motion : m_motions)
      if (ShapeMotion* m = motion.Get()) m->SetTint(tint);
  }

 private:
  bool m_listed = false;
  std::vector<engine::Handle<ShapeMotion>> m_motions;
};

void BuildGate(engine::World& world, engine::Transform& field, vec2 at) {
  engine::GameObject& gate = world.CreateGameObject("GateLook", &field);
  gate.GetTransform().SetLocalPosition({at, 0.f});
  // Face the centre: local -y points at the array.
  const float facing = glm::degrees(std::atan2(-at.y, -at.x)) + 90.f;
  // A gate at (0, 26) gets -90 + 90 = 0 degrees, as its -y already points at the centre; one at
  // (-26, 0) gets 0 + 90 = 90, which turns -y towards +x.
  gate.GetTransform().SetLocalEulerAngles({0.f, 0.f, facing});
  engine::Transform& g = gate.GetTransform();
  Animate(Part(world, g, Disc("Glow", 3.4f, pal::WithAlpha(kPortal, 0.18f)), kSceneryOrder), 0.f, 0.06f, 0.6f, 2.4f);
  for (float side : {-1.f, 1.f}) {
    // Rim, pillar and gem share one sorting order, so they are created from back to front, the
    // larger rim first.
    Part(world, g, Box("PillarRim", {1.3f, 1.3f}, {0.5f, 0.5f}, pal::kOutline, {side * 3.4f, 0.f}), kSceneryOrder);
    Part(world, g, Box("Pillar", {1.05f, 1.05f}, {0.5f, 0.5f}, kStone, {side * 3.4f, 0.f}), kSceneryOrder);
    Animate(Part(world, g, Polygon("PillarGem", 4, 0.32f, kPortal, 45.f, {side * 3.4f, 0.f}), kSceneryOrder), 0.f, 0.1f,
            0.5f, 1.6f, side > 0.f ? 0.5f : 0.f);
  }
  Part(world, g, Disc("Rim", 2.7f, pal::kOutline), kSceneryOrder);
  Part(world, g, Polygon("Frame", 10, 2.6f, kStone), kSceneryOrder);
  Part(world, g, Disc("Void", 2.1f, {0.18f, 0.03f, 0.22f, 1.f}), kSceneryOrder);
  // Radii go 1.9, 1.45, 1.0 and alphas 0.8, 0.65, 0.5 while the spins rise 120, 170, 220: the
  // smaller slices turn faster, so the swirl keeps changing shape.
  for (int i = 0; i < 3; ++i)
    Animate(Part(world, g, Outlined(Slice("Swirl", 1.9f - 0.45f * static_cast<float>(i), 200.f,
                                          pal::WithAlpha(kPortal, 0.8f - 0.15f * static_cast<float>(i)), 120.f * static_cast<float>(i)),
                                    0.14f),
                 kSceneryOrder),
            120.f + 50.f * static_cast<float>(i), 0.f, 0.f, 1.f);
  Animate(Part(world, g, Disc("Eye", 0.55f, {1.f, 0.6f, 0.9f, 1.f}), kSceneryOrder), 0.f, 0.25f, 0.4f, 1.1f);
}

void BuildArrayLook(engine::World& world, engine::Transform& range) {
  // The range's own disc is reused as the lowest layer; a range without a ShapeRenderer still gets
  // its rings.
  if (auto* disc = range.GetGameObject().GetComponent<engine::ShapeRenderer>()) {
    disc->color = {0.12f, 0.16f, 0.3f, 1.f};  // the deep basin under the rings
    disc->sortingOrder = kSceneryOrder;
  }
  engine::GameObject& look = world.CreateGameObject("ArrayLook", &range);
  // Added before the pieces exist, which works because it lists them in its first LateUpdate and
  // not here.
  look.AddComponent<ArrayHealthTint>();
  engine::Transform& a = look.GetTransform();
  const float r = kArrayRadius;
  Part(world, a, Outlined(Polygon("Plinth", 16, r * 1.08f, kStone, 11.25f), 0.35f), kSceneryOrder);
  Animate(Part(world, a, Band("OuterGlow", r * 0.9f, r, pal::WithAlpha(kArrayGlow, 0.9f)), kSceneryOrder), 0.f, 0.01f, 0.5f, 2.2f);
  // The pylons stand at 45, 135, 225 and 315 degrees, at 1.2 r and so beyond the plinth's 1.08 r;
  // phases 0, 0.25, 0.5 and 0.75 make them pulse in turn.
  for (int i = 0; i < 4; ++i) {
    const float ang = glm::radians(45.f + 90.f * static_cast<float>(i));
    const vec2 at = r * 1.2f * vec2(std::cos(ang), std::sin(ang));
    Part(world, a, Polygon("PylonRim", 4, 0.5f, pal::kOutline, 0.f, at), kSceneryOrder);
    Animate(Part(world, a, Polygon("Pylon", 4, 0.38f, kArrayGlow, 0.f, at), kSceneryOrder), 0.f, 0.08f, 0.6f, 2.2f,
            0.25f * static_cast<float>(i));
  }

  // A parent without a shape carries the spin, so the ring and its runes turn as one while the
  // children keep their own glow.
  engine::GameObject& runes = world.CreateGameObject("Runes", &a);
  Animate(runes, 12.f, 0.f, 0.f, 1.f);
  Animate(Part(world, runes.GetTransform(), Outlined(Polygon("RuneRing", 24, r * 0.8f, pal::WithAlpha(kArrayGlow, 0.55f)), 0.06f),
               kSceneryOrder),
          0.f, 0.f, 0.4f, 3.f);
  for (int i = 0; i < 12; ++i) {
    const float ang = glm::radians(30.f * static_cast<float>(i));
    const vec2 at = r * 0.7f * vec2(std::cos(ang), std::sin(ang));
    // Runes 0, 3, 6 and 9 are stars, at 0, 90, 180 and 270 degrees; the phase i / 12 lets the glow
    // run round the ring.
    Animate(Part(world, runes.GetTransform(),
                 i % 3 == 0 ? Star("Rune", 4, 0.3f, 0.1f, kArrayGlow, 0.f, at) : Polygon("Rune", 4, 0.16f, kArrayGlow, 45.f, at),
                 kSceneryOrder),
            0.f, 0.f, 0.7f, 2.2f, static_cast<float>(i) / 12.f);
  }

  // Two triangles half a turn apart make a six-pointed star, and the negative spin turns it
  // against the runes.
  engine::GameObject& sigil = world.CreateGameObject("Sigil", &a);
  Animate(sigil, -20.f, 0.f, 0.f, 1.f);
  for (float turn : {90.f, 270.f})
    Animate(Part(world, sigil.GetTransform(), Outlined(Polygon("Triangle", 3, r * 0.55f, pal::WithAlpha(kArrayGlow, 0.75f), turn), 0.08f),
                 kSceneryOrder),
            0.f, 0.f, 0.3f, 2.2f);
  Animate(Part(world, a, Band("InnerRing", r * 0.3f, r * 0.36f, kArrayGlow), kSceneryOrder), 0.f, 0.04f, 0.3f, 2.2f);
  Animate(Part(world, a, Disc("Glow", r * 0.28f, pal::WithAlpha(kArrayGlow, 0.5f)), kSceneryOrder), 0.f, 0.15f, 0.6f, 2.2f);
  Animate(Part(world, a, Disc("Core", r * 0.12f, {0.85f, 1.f, 1.f, 1.f}), kSceneryOrder), 0.f, 0.1f, 0.f, 1.1f);
}

}  // namespace

void BuildBattlefieldLook(engine::World& world, engine::Transform& field) {
  std::vector<vec2> gates;
  for (engine::Transform* child : field.Children())
    if (child->GetGameObject().Name() == "MonsterPos") gates.emplace_back(child->LocalPosition());
  if (gates.empty())
    gates = {{0.f, kDefaultAnchorDistance}, {0.f, -kDefaultAnchorDistance}, {-kDefaultAnchorDistance, 0.f},
             {kDefaultAnchorDistance, 0.f}};

  engine::GameObject& ground = world.CreateGameObject("Ground", &field);
  auto& pattern = ground.AddComponent<GroundPattern>();
  pattern.gates = gates;
  pattern.sortingOrder = kGroundOrder;

  for (const vec2& at : gates) BuildGate(world, field, at);

  engine::Transform* array = field.Find("TeleportationArray");
  // The array's first child is taken as the range, whatever its name; without an array or a child,
  // the ground and gates are still built.
  engine::Transform* range = array && array->ChildCount() > 0 ? array->GetChild(0) : nullptr;
  if (range) BuildArrayLook(world, *range);
}

}  // namespace riftguard
