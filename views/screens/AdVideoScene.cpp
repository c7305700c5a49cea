/*
 * Plays a looping miniature battle inside a UI rectangle: monsters walk in from two gates, a hero
 * dashes from side to side to cut them down, and each kill leaves a burst and a rising coin.
 * BuildAdVideoScene creates every shape once and gives the scene handles to the ones that move.
 * From then on Update adds up time and Pose works out each position, turn, size and alpha from
 * that one number, with no state carried between frames. Hero and monsters never signal each
 * other; they meet because both are timed from the same constants.
 */
#include "views/screens/AdVideoScene.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/object/World.h"
#include "engine/core/physics/Layers.h"
#include "engine/core/ui/RectTransform.h"
#include "presentation/Palette.h"
#include "presentation/UnitLooks.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ShapeGraphic.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {
namespace {

using engine::Color;
using glm::vec2;
namespace pal = palette;

constexpr float kGateX = 9.f;        // battlefield units from the array's centre
constexpr float kArrayRadius = 4.f;  // as the battle draws it
constexpr float kHitX = 5.2f;        // where a monster meets the hero's blade
constexpr float kHeroX = 3.7f;       // how far the hero dashes out of the array
constexpr float kActorScale = 1.6f;  // units drawn larger than in battle, to read on a small screen
// Both the monsters' walk and the hero's hit times are derived from this, so changing it keeps
// them in step.
constexpr float kWalkEnd = 0.7f;     // share of a loop a monster walks before it is cut down
constexpr std::array<const char*, AdVideoScene::kMonsters> kModels{"Monster_1010", "Monster_1011", "Monster_1020",
                                                                    "Monster_1012"};
// The height at which each monster is struck, by the same index as kModels. The sign puts it above
// or below the road's middle.
constexpr std::array<float, AdVideoScene::kMonsters> kLanes{1.3f, -1.1f, -1.4f, 1.f};

// Monsters take turns: the even ones come from the left gate, the odd ones
// from the right, a kill every quarter loop.
float Side(int i) { return i % 2 == 0 ? -1.f : 1.f; }
// Where monster i is in its own walk, 0..1.
float Phase(float seconds, int i) {
  // Each monster runs a fixed share of a loop behind the one before. The added 1 keeps the value
  // from going negative at the start: at 0 seconds monster 1 of four is at 0.75, so the loop opens
  // with it already struck.
  const float t = seconds / AdVideoScene::kLoopSeconds + 1.f - static_cast<float>(i) / AdVideoScene::kMonsters;
  return t - std::floor(t);
}
// Eases between 0 and 1 with no speed at either end; 0.5 stays 0.5. Inputs are expected to be
// within 0..1.
float Smooth(float x) { return x * x * (3.f - 2.f * x); }
// local -y is a look's front: the turn that points it along +x (side 1) or -x.
float FacingTurn(float side) { return side > 0.f ? 90.f : -90.f; }

std::vector<ShapePart> FieldParts() {
  std::vector<ShapePart> p;
  p.push_back(Box("Road", {2.f * kGateX, 2.6f}, {0.5f, 0.5f}, {0.3f, 0.26f, 0.19f, 1.f}));
  const std::array<vec2, 8> tufts{{{-7.f, 4.2f}, {-3.5f, -4.6f}, {2.5f, 4.8f}, {6.5f, -4.f},
                                   {-11.f, -3.5f}, {11.5f, 3.2f}, {-1.f, -5.4f}, {8.f, 5.2f}}};
  // In each tuft the outer blades lean outward and are shorter: blade 0.25 ends 0.45 to the side
  // and 0.1 up, the middle one 0.35 straight up.
  for (const vec2& at : tufts) {
    p.push_back(Disc("Patch", 1.1f, {0.15f, 0.215f, 0.14f, 1.f}, at));
    for (float blade : {-0.25f, 0.f, 0.25f})  // three blades of grass
      p.push_back(Segment("Tuft", at + vec2(blade, -0.2f), at + vec2(blade * 1.8f, 0.35f - std::abs(blade)), 0.09f,
                          {0.25f, 0.35f, 0.19f, 1.f}));
  }
  return p;
}

// A gate as the battle draws it: stone pillars, a ringed frame and its void.
std::vector<ShapePart> GateParts() {
  // Drawn with the pillars to the left and right; the builder turns the whole look by 90 degrees,
  // so they end up above and below an opening that faces the array. Each outline shape is slightly
  // larger than the one listed after it and shows as its rim.
  std::vector<ShapePart> p;
  p.push_back(Disc("Glow", 3.4f, pal::WithAlpha(pal::kPortal, 0.18f)));
  for (float side : {-1.f, 1.f}) {
    p.push_back(Box("PillarRim", {1.3f, 1.3f}, {0.5f, 0.5f}, pal::kOutline, {side * 3.4f, 0.f}));
    p.push_back(Box("Pillar", {1.05f, 1.05f}, {0.5f, 0.5f}, pal::kStone, {side * 3.4f, 0.f}));
    p.push_back(Polygon("PillarGem", 4, 0.32f, pal::kPortal, 45.f, {side * 3.4f, 0.f}));
  }
  p.push_back(Disc("Rim", 2.7f, pal::kOutline));
  p.push_back(Polygon("Frame", 10, 2.6f, pal::kStone));
  p.push_back(Disc("Void", 2.1f, {0.18f, 0.03f, 0.22f, 1.f}));
  return p;
}

std::vector<ShapePart> SwirlParts() {
  std::vector<ShapePart> p;
  for (int i = 0; i < 3; ++i) {
    const float k = static_cast<float>(i);
    p.push_back(Outlined(Slice("Swirl", 1.9f - 0.45f * k, 200.f, pal::WithAlpha(pal::kPortal, 0.8f - 0.15f * k), 120.f * k),
                         0.14f));
  }
  p.push_back(Disc("Eye", 0.55f, {1.f, 0.6f, 0.9f, 1.f}));
  return p;
}

// The still part of the array. Sizes follow the radius, except for the pylons, whose centres stand
// at 1.2 radii on the diagonals, about 3.4 units out on each axis.
std::vector<ShapePart> ArrayParts() {
  const float r = kArrayRadius;
  std::vector<ShapePart> p;
  p.push_back(Disc("Basin", r, {0.12f, 0.16f, 0.3f, 1.f}));
  p.push_back(Outlined(Polygon("Plinth", 16, r * 1.08f, pal::kStone, 11.25f), 0.35f));
  p.push_back(Band("OuterGlow", r * 0.9f, r, pal::WithAlpha(pal::kArrayGlow, 0.9f)));
  for (int i = 0; i < 4; ++i) {
    const float a = glm::radians(45.f + 90.f * static_cast<float>(i));
    const vec2 at = r * 1.2f * vec2(std::cos(a), std::sin(a));
    p.push_back(Polygon("PylonRim", 4, 0.5f, pal::kOutline, 0.f, at));
    p.push_back(Polygon("Pylon", 4, 0.38f, pal::kArrayGlow, 0.f, at));
  }
  p.push_back(Band("InnerRing", r * 0.3f, r * 0.36f, pal::kArrayGlow));
  p.push_back(Disc("Glow", r * 0.28f, pal::WithAlpha(pal::kArrayGlow, 0.5f)));
  p.push_back(Disc("Core", r * 0.12f, {0.85f, 1.f, 1.f, 1.f}));
  return p;
}

// Kept apart from ArrayParts because Pose turns this graphic as a whole while the basin and pylons
// stand still. Every third of the twelve marks is a star, and the two opposed triangles cross into
// a six-pointed figure.
std::vector<ShapePart> RuneParts() {
  const float r = kArrayRadius;
  std::vector<ShapePart> p;
  p.push_back(Outlined(Polygon("RuneRing", 24, r * 0.8f, pal::WithAlpha(pal::kArrayGlow, 0.55f)), 0.06f));
  for (int i = 0; i < 12; ++i) {
    const float a = glm::radians(30.f * static_cast<float>(i));
    const vec2 at = r * 0.7f * vec2(std::cos(a), std::sin(a));
    p.push_back(i % 3 == 0 ? Star("Rune", 4, 0.3f, 0.1f, pal::kArrayGlow, 0.f, at)
                           : Polygon("Rune", 4, 0.16f, pal::kArrayGlow, 45.f, at));
  }
  for (float turn : {90.f, 270.f})
    p.push_back(Outlined(Polygon("Triangle", 3, r * 0.55f, pal::WithAlpha(pal::kArrayGlow, 0.75f), turn), 0.08f));
  return p;
}

std::vector<ShapePart> LookParts(const char* model, int layer) {
  UnitLook look = LookOfModel(model, layer, 0.5f);
  // The radius is enlarged before the parts are made, so the look is built at the larger size and
  // the transform's scale stays free for Pose to animate.
  look.radius *= kActorScale;
  return UnitLookParts(look);
}

std::vector<ShapePart> KillBurstParts() {
  return {Star("Rays", 8, 1.5f, 0.55f, pal::kHostileTint.glow), Star("Core", 8, 0.9f, 0.35f, pal::kHostileTint.core),
          Band("Ring", 1.3f, 1.5f, pal::kHostileTint.core)};
}

std::vector<ShapePart> CoinParts() {
  return {Disc("Rim", 0.55f, pal::kOutline), Disc("Coin", 0.48f, pal::kGold),
          Disc("Face", 0.32f, {0.85f, 0.6f, 0.15f, 1.f}), Disc("Shine", 0.1f, {1.f, 0.97f, 0.8f, 1.f}, {-0.16f, 0.16f})};
}

// The hero's sweep: a pale arc in front of it, centred on +x.
std::vector<ShapePart> SlashParts() {
  // Centred on +x, so Pose aims it with a turn of 0 or 180, unlike unit looks, which face -y and
  // need FacingTurn.
  return {Slice("Arc", 2.4f, 130.f, pal::WithAlpha(pal::SeriesTint(0).glow, 0.8f), 0.f),
          Outlined(Slice("Edge", 2.4f, 130.f, pal::SeriesTint(0).core, 0.f), 0.3f)};
}

// Takes battlefield units from the array's centre and multiplies by `unit` to get the rectangle's
// offset. The cast relies on the shape having been made by ShapeBox, which gives it a
// RectTransform.
void Place(ShapeGraphic* shape, vec2 at, float unit) {
  if (!shape) return;
  static_cast<engine::RectTransform&>(shape->GetTransform()).SetAnchoredPosition(at * unit);
}

// At zero the object is switched off altogether. Pose runs on the scene's root, not on the shape,
// so it can still switch it on again later.
void SetAlpha(ShapeGraphic* shape, float alpha) {
  if (!shape) return;
  shape->color.a = alpha;
  shape->GetGameObject().SetActive(alpha > 0.f);
}

}  // namespace

void AdVideoScene::Restart() {
  m_elapsed = 0.f;
  Pose(0.f);
}

void AdVideoScene::Update() {
  // Unscaled time keeps the scene moving at its own pace when the game's time scale changes.
  m_elapsed += GetWorld().GetTime().UnscaledDeltaTime();
  Pose(m_elapsed);
}

// Depends on `seconds` alone, so it can be called for any moment and in any order; Restart relies
// on this to jump back to the start.
void AdVideoScene::Pose(float seconds) {
  if (ShapeGraphic* r = runes.Get()) r->turnDegrees = seconds * 24.f;
  // The next kill is always on the other side: the hero dashes across the
  // array to meet it, standing out on that side at the moment of the hit.
  const float step = kLoopSeconds / kMonsters;
  // Monster 0 is struck at kWalkEnd of the loop and each next one a step later, so counting steps
  // from there gives the index of the last monster struck. Before the first hit the count is
  // negative: at 0 seconds it is floor(-2.8) = -3.
  const float sinceHit = seconds - kWalkEnd * kLoopSeconds;
  const float hitCount = std::floor(sinceHit / step);
  // C++ keeps the sign in %, so -3 % 4 is -3; adding 4 and taking the remainder again gives
  // monster 1, the same one Phase shows as just struck.
  const int lastHit = static_cast<int>(((static_cast<int>(hitCount) % kMonsters) + kMonsters) % kMonsters);
  const float afterHit = (sinceHit - hitCount * step) / step;  // 0 at a hit, 1 at the next
  const float fromSide = Side(lastHit);
  // The cosine runs from 1 to -1 over a step, carrying the hero from the struck side to the
  // opposite one. The next step starts on that opposite side, so the path has no jump; this needs
  // Side to alternate between successive hits, also where the loop wraps.
  const float heroX = fromSide * kHeroX * std::cos(3.14159265f * Smooth(afterHit));
  // Blends from the last lane to the next in step with the dash. Only 0.35 of it is used below, so
  // the hero leans towards a monster's lane without leaving the middle.
  const float lane = kLanes[static_cast<std::size_t>(lastHit)] * (1.f - afterHit) +
                     kLanes[static_cast<std::size_t>((lastHit + 1) % kMonsters)] * afterHit;
  const vec2 heroAt{heroX, 0.35f * lane + 0.1f * std::sin(seconds * 9.f)};
  if (ShapeGraphic* h = hero.Get()) {
    Place(h, heroAt, unit);
    // Keeps facing the struck monster for the first 15% of a step, then turns towards the next
    // one.
    h->turnDegrees = FacingTurn(afterHit < 0.15f ? fromSide : -fromSide);
  }
  if (ShapeGraphic* s = slash.Get()) {
    Place(s, heroAt, unit);
    s->turnDegrees = fromSide > 0.f ? 0.f : 180.f;
    // Visible for the first quarter of a step only, fading from full; it follows the hero but
    // stays aimed at the struck side.
    SetAlpha(s, afterHit < 0.25f ? 1.f - afterHit / 0.25f : 0.f);
  }

  for (std::size_t i = 0; i < monsters.size(); ++i) {
    const Actor& actor = monsters[i];
    const int k = static_cast<int>(i);
    const float side = Side(k);
    const float p = Phase(seconds, k);
    // Reaches 1 at kWalkEnd and holds there. Halfway, at p = 0.35, the monster is at 9 - 3.8 * 0.5
    // = 7.1 units from the centre and halfway to its lane, since all start level with the gate's
    // middle.
    const float walk = std::min(p / kWalkEnd, 1.f);
    const vec2 at{side * (kGateX - (kGateX - kHitX) * walk), kLanes[i] * walk + 0.12f * std::sin(p * 40.f)};
    if (ShapeGraphic* look = actor.look.Get()) {
      // Fades in over the first 6% of the loop and vanishes at the hit, the same moment the burst
      // and coin appear.
      SetAlpha(look, p < kWalkEnd ? std::min(1.f, p / 0.06f) : 0.f);
      Place(look, at, unit);
      look->turnDegrees = FacingTurn(-side);
      const float grow = std::min(1.f, p / 0.08f);  // steps out of the gate
      look->GetTransform().SetLocalScale({grow, grow, 1.f});
    }
    // Negative while the monster still walks, which is why burst and coin both test for dead >= 0.
    // At p = 0.85 it is 0.5.
    const float dead = (p - kWalkEnd) / (1.f - kWalkEnd);  // 0..1 after the hit
    if (ShapeGraphic* burst = actor.burst.Get()) {
      // The burst uses up the first 35% of the time after the hit, growing from 0.5 to 1.3 as it
      // fades.
      const float life = dead / 0.35f;
      SetAlpha(burst, dead >= 0.f && life < 1.f ? 1.f - life : 0.f);
      Place(burst, {side * kHitX, kLanes[i]}, unit);
      const float size = 0.5f + 0.8f * std::max(0.f, life);
      burst->GetTransform().SetLocalScale({size, size, 1.f});
    }
    if (ShapeGraphic* coin = actor.coin.Get()) {
      // Stays opaque for the first half of its rise, then fades to nothing just as the monster's
      // loop starts again.
      SetAlpha(coin, dead >= 0.f ? std::min(1.f, 2.f * (1.f - dead)) : 0.f);
      const float rise = Smooth(std::max(0.f, dead));
      Place(coin, {side * kHitX, kLanes[i] + 0.6f + 1.8f * rise}, unit);
      // A coin spins as it rises: its width swings.
      coin->GetTransform().SetLocalScale({std::abs(std::cos(dead * 9.f)) * 0.8f + 0.2f, 1.f, 1.f});
    }
  }
}

// Creation order sets the layering: ground, gates, array, runes, monsters, hero, slash, then
// bursts and coins. Moving a call changes what covers what.
AdVideoScene& BuildAdVideoScene(engine::World& world, engine::Transform& parent, glm::vec2 offset, glm::vec2 size) {
  engine::RectTransform& root = ui::Box(world, "VideoScene", parent, {0.5f, 0.5f}, offset, size);
  auto& scene = root.GetGameObject().AddComponent<AdVideoScene>();
  // Read from the scene so that the shapes are drawn at the same scale Pose uses to place them.
  const float unit = scene.unit;
  screen::Rounded(root, screen::kPanelEdge, 44.f);
  engine::RectTransform& field = ui::Fill(world, "Field", root, 6.f);
  screen::Rounded(field, pal::kGrass, 40.f);
  const glm::vec2 inner = size - glm::vec2(12.f);
  ShapeBox(world, "Ground", field, {0.5f, 0.5f}, {0.f, 0.f}, inner, FieldParts(), unit);
  for (float side : {-1.f, 1.f}) {
    // A 1 by 1 rectangle is enough here and below, because Populate takes only the rectangle's
    // centre and sizes the parts by `unit`.
    ShapeBox(world, "Gate", field, {0.5f, 0.5f}, {side * kGateX * unit, 0.f}, {1.f, 1.f}, GateParts(), unit)
        .turnDegrees = FacingTurn(-side);
    ShapeBox(world, "Swirl", field, {0.5f, 0.5f}, {side * kGateX * unit, 0.f}, {1.f, 1.f}, SwirlParts(), unit);
  }
  ShapeBox(world, "Array", field, {0.5f, 0.5f}, {0.f, 0.f}, {1.f, 1.f}, ArrayParts(), unit);
  scene.runes = engine::Handle<ShapeGraphic>(
      &ShapeBox(world, "Runes", field, {0.5f, 0.5f}, {0.f, 0.f}, {1.f, 1.f}, RuneParts(), unit));
  for (int i = 0; i < AdVideoScene::kMonsters; ++i) {
    AdVideoScene::Actor actor;
    const std::string name = "Monster" + std::to_string(i + 1);
    actor.look = engine::Handle<ShapeGraphic>(&ShapeBox(world, name, field, {0.5f, 0.5f}, {0.f, 0.f}, {1.f, 1.f},
                                                        LookParts(kModels[static_cast<std::size_t>(i)], engine::kMonsterLayer), unit));
    // Pushed in index order, since Pose uses the position in this list to choose side, phase and
    // lane. Burst and coin are filled in by the later loop.
    scene.monsters.push_back(actor);
  }
  scene.hero = engine::Handle<ShapeGraphic>(&ShapeBox(world, "Hero", field, {0.5f, 0.5f}, {0.f, 0.f}, {1.f, 1.f},
                                                      LookParts("Hero_1", engine::kHeroLayer), unit));
  ShapeGraphic& slash = ShapeBox(world, "Slash", field, {0.5f, 0.5f}, {0.f, 0.f}, {1.f, 1.f}, SlashParts(), unit);
  slash.additive = true;
  scene.slash = engine::Handle<ShapeGraphic>(&slash);
  // Bursts and coins over every unit.
  for (int i = 0; i < AdVideoScene::kMonsters; ++i) {
    ShapeGraphic& burst = ShapeBox(world, "KillBurst", field, {0.5f, 0.5f}, {0.f, 0.f}, {1.f, 1.f}, KillBurstParts(), unit);
    burst.additive = true;
    scene.monsters[static_cast<std::size_t>(i)].burst = engine::Handle<ShapeGraphic>(&burst);
    scene.monsters[static_cast<std::size_t>(i)].coin = engine::Handle<ShapeGraphic>(
        &ShapeBox(world, "Coin", field, {0.5f, 0.5f}, {0.f, 0.f}, {1.f, 1.f}, CoinParts(), unit));
  }
  // Puts everything in its opening place at once; until then all actors sit at the centre, fully
  // visible.
  scene.Pose(0.f);
  return scene;
}

}  // namespace riftguard
