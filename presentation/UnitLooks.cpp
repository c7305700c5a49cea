/*
 * Turns a model name and a unit's area into a drawn figure made of flat shapes. LookOfModel picks
 * the colours, form and radius, either from a catalogue built on first use or from a fallback by
 * layer. UnitLookParts looks the name up again for the model's extra pieces and returns all parts
 * from back to front, and BuildUnitLook makes them child objects of the mesh. Figures face -y, and
 * nearly all measures are multiples of the body radius r, so a look scales as a whole.
 */
#include "presentation/UnitLooks.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/core/object/World.h"
#include "engine/core/physics/Layers.h"
#include "presentation/Palette.h"
#include "presentation/ShapeParts.h"

namespace riftguard {
namespace {

using engine::Color;
using glm::vec2;
namespace pal = palette;

// Zero alpha means no ring: UnitLookParts skips the band altogether instead of adding an invisible
// piece.
constexpr Color kNoRing{0.f, 0.f, 0.f, 0.f};

// Outlines grow with the body, so a boss's reads as bold as a grunt's at any zoom.
float OutlineWidth(float r) { return 0.06f + 0.07f * r; }
// Rims on extras are thinner than the body's outline at every size: at r = 1 a rim is 0.09 wide
// and the outline 0.13.
float RimWidth(float r) { return 0.04f + 0.05f * r; }

// The same piece a little larger in the outline colour, to go under it: a
// horn or a weapon then keeps its edge against the ground and the body.
ShapePart RimOf(ShapePart part, float width) {
  // The part came in by value, so the caller's piece is untouched, and the rim keeps its position,
  // turn, scale and order. Under a scaled part the rim is scaled too, so its edge is not equally
  // wide all round.
  part.name += "Rim";
  part.color = pal::kOutline;
  switch (part.kind) {
    // Twice the width, because a line grows evenly to both sides: at r = 1 the hero's blade of 0.2
    // gets a rim of 0.38. The end points stay where they are.
    case engine::ShapeKind::Line: part.lineWidth += 2.f * width; break;
    case engine::ShapeKind::Rect: part.size += glm::vec2(2.f * width); break;
    default:
      // Here the radius grows, so the visible edge depends on the shape. A disc gains the full
      // width all round, a triangle's sides move out by only half of it, and a slice gains it
      // along the arc but not along its straight sides.
      part.radius += width;
      // Only a star has an inner radius to grow. Raising it from zero would turn a plain polygon
      // such as a horn into a star.
      if (part.starInner > 0.f) part.starInner += width;
      break;
  }
  return part;
}

void AddRimmed(std::vector<ShapePart>& parts, const ShapePart& part, float r) {
  // The rim goes in first because parts of equal order are drawn in list order; the other way
  // round it would cover the piece.
  parts.push_back(RimOf(part, RimWidth(r)));
  parts.push_back(part);
}

// A model's extras: pieces behind the body (capes, tails) and in front of
// it (eyes, weapons), given the body radius.
struct Extras {
  // Either function may be empty. Without `back` nothing is added, while without `front`
  // UnitLookParts draws a plain pair of eyes, so a `front` function has to add its own.
  std::function<void(std::vector<ShapePart>&, float r, const UnitLook&)> back;
  std::function<void(std::vector<ShapePart>&, float r, const UnitLook&)> front;
};

// A catalogue row. The radius inside `look` is only a placeholder, since LookOfModel replaces it
// with area * sizePerArea * sizeFactor.
struct Entry {
  UnitLook look;
  float sizePerArea;
  Extras extras;
};

// The pupil sits 0.08 r ahead of the white's centre, so the unit looks where it faces. With a
// radius of 0.09 r it reaches 0.17 r and stays inside the 0.18 r white. Passing a smaller r
// shrinks the eyes and draws them towards the centre as well.
void TwoEyes(std::vector<ShapePart>& parts, float r, Color white, Color pupil, float spread = 0.34f) {
  for (float side : {-1.f, 1.f}) {
    parts.push_back(Disc("Eye", 0.18f * r, white, {side * spread * r, -0.42f * r}));
    parts.push_back(Disc("Pupil", 0.09f * r, pupil, {side * spread * r, -0.5f * r}));
  }
}

void GlowEyes(std::vector<ShapePart>& parts, float r, Color glow) {
  for (float side : {-1.f, 1.f}) {
    parts.push_back(Disc("EyeGlow", 0.2f * r, pal::WithAlpha(glow, 0.35f), {side * 0.34f * r, -0.45f * r}));
    parts.push_back(Disc("Eye", 0.11f * r, glow, {side * 0.34f * r, -0.45f * r}));
  }
}

void Crown(std::vector<ShapePart>& parts, float r) {
  // This rim is written out by hand with fixed margins, 0.06 at the points and 0.05 at the
  // notches, so unlike RimWidth it does not thicken with the body.
  parts.push_back(Star("CrownRim", 5, 0.5f * r + 0.06f, 0.3f * r + 0.05f, pal::kOutline, 90.f, {0.f, 0.2f * r}));
  parts.push_back(Star("Crown", 5, 0.5f * r, 0.3f * r, pal::kGold, 90.f, {0.f, 0.2f * r}));
  parts.push_back(Disc("CrownGem", 0.1f * r, {0.9f, 0.15f, 0.25f, 1.f}, {0.f, 0.2f * r}));
}

// The map is filled once, on the first call, and never changed afterwards, so pointers and
// references into it stay valid. std::less<> lets callers search with a string_view without
// building a string.
const std::map<std::string, Entry, std::less<>>& Catalogue() {
  static const std::map<std::string, Entry, std::less<>> entries = [] {
    std::map<std::string, Entry, std::less<>> m;
    const Color heroRing{0.5f, 0.85f, 1.f, 0.85f};
    const Color beastRing{0.55f, 1.f, 0.45f, 0.75f};
    const Color bossRing{1.f, 0.25f, 0.2f, 0.7f};

    // The hero: blue with a dark cape behind and a sword on its right.
    // The hero: blue with a gold star, a dark cape behind and a long sword
    // on its right; a light on the ground finds it in a crowd.
    m["Hero_1"] = {{"Hero_1", BodyForm::Round, 0.f, {0.28f, 0.56f, 1.f, 1.f}, pal::kGold, heroRing, false, 1.3f}, 1.45f,
                   {[](auto& p, float r, const UnitLook&) {
                      ShapePart light = Disc("GroundLight", 1.75f * r, {0.5f, 0.8f, 1.f, 0.2f});
                      // One below the body's order, which puts the light down with the shadows
                      // although it is added after them. At 1.75 r it reaches past the soft
                      // shadow, so it shows around the hero.
                      light.order = -1;
                      p.push_back(light);
                      AddRimmed(p, Slice("Cape", 1.32f * r, 150.f, {0.12f, 0.18f, 0.45f, 1.f}, 90.f), r);
                    },
                    [](auto& p, float r, const UnitLook&) {
                      p.push_back(Disc("Visor", 0.42f * r, {0.8f, 0.9f, 1.f, 1.f}, {0.f, -0.4f * r}));
                      TwoEyes(p, r, pal::kEyeWhite, {0.1f, 0.2f, 0.55f, 1.f}, 0.3f);
                      p.push_back(Star("HeroStar", 4, 0.36f * r, 0.14f * r, pal::kGold, 0.f, {0.f, 0.34f * r}));
                      AddRimmed(p, Segment("Blade", {0.8f * r, 0.1f * r}, {0.8f * r, -1.55f * r}, 0.2f * r, pal::kSteel), r);
                      AddRimmed(p, Segment("Guard", {0.52f * r, -0.05f * r}, {1.08f * r, -0.05f * r}, 0.16f * r, pal::kGold), r);
                    }}};

    // Monsters: warm colours, one silhouette per kind.
    m["Monster_1010"] = {{"Monster_1010", BodyForm::Round, 0.f, {0.87f, 0.36f, 0.24f, 1.f}, pal::kBone, kNoRing, false}, 1.45f,
                         {nullptr, [](auto& p, float r, const UnitLook&) {
                            // Two horns that stick out of the round body: the grunt's mark.
                            for (float side : {-1.f, 1.f})
                              AddRimmed(p, Polygon("Horn", 3, 0.42f * r, pal::kBone, side < 0 ? 200.f : -20.f,
                                                   {side * 0.86f * r, -0.38f * r}), r);
                            // Added after the horns, so the eyes stay on top where the pieces
                            // meet.
                            TwoEyes(p, r, {1.f, 0.9f, 0.3f, 1.f}, pal::kPupil);
                          }}};
    m["Monster_1011"] = {{"Monster_1011", BodyForm::Block, 0.f, {0.55f, 0.3f, 0.24f, 1.f}, pal::kSteel, kNoRing, false}, 1.4f,
                         {nullptr, [](auto& p, float r, const UnitLook&) {
                            p.push_back(Outlined(Polygon("Plate", 4, 0.72f * r, {0.72f, 0.72f, 0.76f, 1.f}, 45.f), 0.09f * r));
                            for (float side : {-1.f, 1.f})
                              AddRimmed(p, Star("Shoulder", 4, 0.46f * r, 0.2f * r, pal::kSteel, 45.f, {side * 0.98f * r, 0.1f * r}), r);
                            p.push_back(Box("Jaw", {0.8f * r, 0.18f * r}, {0.5f, 0.5f}, pal::kBone, {0.f, -0.62f * r}));
                            GlowEyes(p, r, {1.f, 0.3f, 0.2f, 1.f});
                          }}};
    m["Monster_1012"] = {{"Monster_1012", BodyForm::Dart, 0.f, {0.98f, 0.72f, 0.2f, 1.f}, {1.f, 0.95f, 0.7f, 1.f}, kNoRing, false}, 1.5f,
                         {[](auto& p, float r, const UnitLook&) {
                            // The streaks trail towards +y, opposite to the facing. As back pieces
                            // they are drawn before the body, which hides whatever part of them it
                            // overlaps.
                            for (float x : {-0.45f, 0.f, 0.45f})
                              p.push_back(Segment("Streak", {x * r, 0.5f * r}, {x * r, 1.5f * r}, 0.1f * r, {1.f, 0.85f, 0.4f, 0.45f}));
                          },
                          [](auto& p, float r, const UnitLook&) { TwoEyes(p, r * 0.8f, pal::kEyeWhite, pal::kPupil, 0.3f); }}};
    m["Monster_1020"] = {{"Monster_1020", BodyForm::Diamond, 0.f, {0.86f, 0.3f, 0.62f, 1.f}, {0.7f, 0.5f, 0.3f, 1.f}, kNoRing, false}, 1.5f,
                         {nullptr, [](auto& p, float r, const UnitLook&) {
                            const Color wood{0.62f, 0.42f, 0.22f, 1.f};
                            AddRimmed(p, Segment("BowL", {-0.9f * r, -0.75f * r}, {0.f, -1.35f * r}, 0.17f * r, wood), r);
                            // Both limbs end at {0, -1.35 r}. Each brings its own rim, so at this
                            // joint the right limb's rim is drawn over the end of the left limb.
                            AddRimmed(p, Segment("BowR", {0.f, -1.35f * r}, {0.9f * r, -0.75f * r}, 0.17f * r, wood), r);
                            p.push_back(Segment("String", {-0.85f * r, -0.75f * r}, {0.85f * r, -0.75f * r}, 0.04f * r, pal::kEyeWhite));
                            p.push_back(Segment("Arrow", {0.f, -0.2f * r}, {0.f, -1.35f * r}, 0.07f * r, pal::kBone));
                            TwoEyes(p, r * 0.8f, pal::kEyeWhite, pal::kPupil, 0.3f);
                          }}};
    m["Monster_1021"] = {{"Monster_1021", BodyForm::Pentagon, 0.f, {0.58f, 0.34f, 0.92f, 1.f}, {1.f, 0.5f, 0.95f, 1.f}, kNoRing, false}, 1.5f,
                         {[](auto& p, float r, const UnitLook&) {
                            p.push_back(Star("Hood", 7, 1.22f * r, 0.92f * r, {0.28f, 0.14f, 0.42f, 1.f}, 90.f));
                          },
                          [](auto& p, float r, const UnitLook&) {
                            AddRimmed(p, Segment("Staff", {0.8f * r, 0.4f * r}, {0.8f * r, -0.95f * r}, 0.13f * r, {0.5f, 0.36f, 0.24f, 1.f}), r);
                            // The glow goes in before the orb and has to stay wider than the orb's
                            // rim to be seen: at r = 1 it reaches 0.42 and the rim 0.33.
                            p.push_back(Disc("OrbGlow", 0.42f * r, {1.f, 0.45f, 0.95f, 0.4f}, {0.8f * r, -1.f * r}));
                            AddRimmed(p, Disc("Orb", 0.24f * r, {1.f, 0.75f, 1.f, 1.f}, {0.8f * r, -1.f * r}), r);
                            GlowEyes(p, r, {0.95f, 1.f, 0.5f, 1.f});
                          }}};
    m["Monster_2010"] = {{"Monster_2010", BodyForm::Spiky, 0.f, {0.78f, 0.1f, 0.16f, 1.f}, pal::kGold, bossRing, true, 1.45f}, 1.4f,
                         {nullptr, [](auto& p, float r, const UnitLook&) {
                            for (float side : {-1.f, 1.f})
                              p.push_back(Polygon("Tusk", 3, 0.2f * r, pal::kBone, -90.f, {side * 0.32f * r, -0.78f * r}));
                            GlowEyes(p, r, {1.f, 0.85f, 0.2f, 1.f});
                            Crown(p, r);
                          }}};
    m["Monster_2020"] = {{"Monster_2020", BodyForm::Hexagon, 0.f, {0.46f, 0.16f, 0.62f, 1.f}, pal::kGold, bossRing, true, 1.45f}, 1.6f,
                         {[](auto& p, float r, const UnitLook&) {
                            for (float side : {-1.f, 1.f}) {
                              // At 1.2 r to each side the orbs hang beside the body, so being
                              // drawn behind it does not hide them.
                              p.push_back(Disc("SideOrbGlow", 0.3f * r, {0.6f, 1.f, 0.4f, 0.3f}, {side * 1.2f * r, -0.2f * r}));
                              p.push_back(Disc("SideOrb", 0.16f * r, {0.75f, 1.f, 0.55f, 1.f}, {side * 1.2f * r, -0.2f * r}));
                            }
                          },
                          [](auto& p, float r, const UnitLook&) {
                            // Three nested discs, each a little further forward, make one eye that
                            // looks ahead. The iris reaches 0.24 r from the eye's centre, within
                            // its 0.3 r, and the pupil 0.11 r from the iris's centre, within its
                            // 0.16 r.
                            p.push_back(Disc("Eye", 0.3f * r, {0.9f, 1.f, 0.6f, 1.f}, {0.f, -0.38f * r}));
                            p.push_back(Disc("Iris", 0.16f * r, {0.3f, 0.75f, 0.2f, 1.f}, {0.f, -0.46f * r}));
                            p.push_back(Disc("Pupil", 0.07f * r, pal::kPupil, {0.f, -0.5f * r}));
                            Crown(p, r);
                          }}};

    // Summoned beasts: friendly greens.
    // The fox: bright leaf green, pointed ears out front and a bushy white-tipped tail behind.
    m["Creature_101"] = {{"Creature_101", BodyForm::Round, 0.f, {0.5f, 0.93f, 0.4f, 1.f}, {0.95f, 1.f, 0.75f, 1.f}, beastRing, false, 1.25f}, 1.3f,
                         {[](auto& p, float r, const UnitLook&) {
                            ShapePart tail = Disc("Tail", 0.55f * r, {0.32f, 0.74f, 0.3f, 1.f}, {0.f, 1.2f * r});
                            // The scale makes a long oval of the disc: 0.55 r * 1.35 is about 0.74
                            // r each way along y, so the tail runs from about 0.46 r to 1.94 r.
                            // Its front end lies under the body, which leaves no gap.
                            tail.scale = {0.62f, 1.35f};
                            AddRimmed(p, tail, r);
                            p.push_back(Disc("TailTip", 0.24f * r, pal::kEyeWhite, {0.f, 1.75f * r}));
                          },
                          [](auto& p, float r, const UnitLook&) {
                            for (float side : {-1.f, 1.f}) {
                              // The two turns mirror each other across the y axis, where an angle
                              // a becomes 180 - a: -35 gives 215. The grunt's horns pair -20 with
                              // 200 in the same way. Change both values together.
                              AddRimmed(p, Polygon("Ear", 3, 0.42f * r, {0.32f, 0.74f, 0.3f, 1.f}, side < 0 ? 215.f : -35.f,
                                                   {side * 0.62f * r, -0.72f * r}), r);
                              p.push_back(Polygon("InnerEar", 3, 0.2f * r, {1.f, 0.72f, 0.7f, 1.f}, side < 0 ? 215.f : -35.f,
                                                  {side * 0.62f * r, -0.72f * r}));
                            }
                            p.push_back(Disc("Snout", 0.3f * r, pal::kEyeWhite, {0.f, -0.7f * r}));
                            TwoEyes(p, r, pal::kEyeWhite, pal::kPupil);
                            p.push_back(Disc("Nose", 0.1f * r, pal::kPupil, {0.f, -0.9f * r}));
                          }}};
    m["Creature_102"] = {{"Creature_102", BodyForm::Hexagon, 0.f, {0.22f, 0.6f, 0.38f, 1.f}, {0.8f, 1.f, 0.7f, 1.f}, beastRing, false, 1.1f}, 1.25f,
                         {[](auto& p, float r, const UnitLook&) {
                            // The head is a back piece, so the body covers its rear half and it
                            // seems to poke out from under the shell. Its eyes are added in front,
                            // further down.
                            AddRimmed(p, Disc("Head", 0.4f * r, {0.55f, 0.85f, 0.5f, 1.f}, {0.f, -1.0f * r}), r);
                          },
                          [](auto& p, float r, const UnitLook&) {
                            p.push_back(Outlined(Polygon("Shell", 6, 0.62f * r, {0.6f, 0.9f, 0.55f, 1.f}), 0.1f * r));
                            for (int i = 0; i < 6; ++i) {
                              // One seam every 60 degrees, running outwards from the shell's
                              // radius: for i = 1 it goes from about {0.31 r, 0.54 r} to {0.48 r,
                              // 0.82 r}.
                              const float a = glm::radians(60.f * static_cast<float>(i));
                              p.push_back(Segment("Seam", 0.62f * r * vec2(std::cos(a), std::sin(a)),
                                                  0.95f * r * vec2(std::cos(a), std::sin(a)), 0.07f * r, {0.6f, 0.9f, 0.55f, 1.f}));
                            }
                            for (float side : {-1.f, 1.f}) {
                              // These eyes are placed by hand because TwoEyes would put them near
                              // -0.42 r, on the shell; the head is centred at -1.0 r.
                              p.push_back(Disc("Eye", 0.1f * r, pal::kEyeWhite, {side * 0.17f * r, -1.12f * r}));
                              p.push_back(Disc("Pupil", 0.05f * r, pal::kPupil, {side * 0.17f * r, -1.16f * r}));
                            }
                          }}};

    // Transformation forms: big, bright, with a glowing heart.
    m["Transformation_103"] = {{"Transformation_103", BodyForm::Bloom, 0.f, {0.25f, 0.66f, 0.26f, 1.f}, {1.f, 0.85f, 0.35f, 1.f}, {0.7f, 1.f, 0.4f, 0.5f}, false}, 2.6f,
                               {[](auto& p, float r, const UnitLook&) {
                                  for (int i = 0; i < 6; ++i) {
                                    const float a = 60.f * static_cast<float>(i) + 30.f;
                                    ShapePart leaf = Disc("Leaf", 0.38f * r, {0.45f, 0.85f, 0.3f, 1.f},
                                                          1.05f * r * vec2(std::cos(glm::radians(a)), std::sin(glm::radians(a))));
                                    leaf.scale = {1.f, 0.5f};
                                    // The same angle places the leaf and turns it, so its long
                                    // axis points away from the body. For i = 1 the angle is 90:
                                    // the leaf sits at {0, 1.05 r} and is 0.38 r long each way
                                    // along y, but only 0.19 r across.
                                    leaf.turnDegrees = a;
                                    p.push_back(leaf);
                                  }
                                },
                                [](auto& p, float r, const UnitLook&) {
                                  p.push_back(Star("Petals", 5, 0.55f * r, 0.28f * r, {1.f, 0.6f, 0.75f, 1.f}, 90.f));
                                  p.push_back(Disc("Heart", 0.22f * r, {1.f, 0.9f, 0.4f, 1.f}));
                                  GlowEyes(p, r * 0.9f, {1.f, 0.95f, 0.5f, 1.f});
                                }}};
    m["Transformation_104"] = {{"Transformation_104", BodyForm::Boulder, 0.f, {0.5f, 0.46f, 0.44f, 1.f}, {1.f, 0.6f, 0.2f, 1.f}, {1.f, 0.55f, 0.2f, 0.5f}, false}, 2.5f,
                               {[](auto& p, float r, const UnitLook&) {
                                  for (float side : {-1.f, 1.f}) {
                                    // The fist's rim adds a fixed 0.09 instead of using AddRimmed,
                                    // so its width stays the same at any body size.
                                    p.push_back(Polygon("FistRim", 7, 0.42f * r + 0.09f, pal::kOutline, 0.f, {side * 1.0f * r, -0.45f * r}));
                                    p.push_back(Polygon("Fist", 7, 0.42f * r, {0.42f, 0.38f, 0.37f, 1.f}, 0.f, {side * 1.0f * r, -0.45f * r}));
                                  }
                                },
                                [](auto& p, float r, const UnitLook&) {
                                  const Color lava{1.f, 0.55f, 0.15f, 1.f};
                                  for (int i = 0; i < 5; ++i) {
                                    // Five cracks, 72 degrees apart and starting at 54. The outer
                                    // end is turned a further 0.2 radians, about 11 degrees, so
                                    // that they slant instead of pointing straight out.
                                    const float a = glm::radians(72.f * static_cast<float>(i) + 54.f);
                                    p.push_back(Segment("Crack", 0.3f * r * vec2(std::cos(a), std::sin(a)),
                                                        0.85f * r * vec2(std::cos(a + 0.2f), std::sin(a + 0.2f)), 0.07f * r, lava));
                                  }
                                  p.push_back(Disc("CoreGlow", 0.4f * r, {1.f, 0.5f, 0.1f, 0.4f}));
                                  p.push_back(Disc("Core", 0.24f * r, {1.f, 0.85f, 0.4f, 1.f}));
                                  GlowEyes(p, r * 0.9f, {1.f, 0.7f, 0.2f, 1.f});
                                }}};
    return m;
  }();
  return entries;
}

// The body and its outline (the same form, a constant width larger).
ShapePart BodyShape(const UnitLook& look, float grow, Color color, const char* name) {
  // `grow` is added before the form's own factor, so polygon corners move out by slightly more
  // than `grow`: a Dart with radius 1 and grow 0.13 has its corners at 1.13 * 1.2, about 1.36. The
  // factors above 1 make up for a polygon's sides lying inside its corner circle.
  const float r = look.radius + grow;
  switch (look.form) {
    case BodyForm::Round: return Disc(name, r, color);
    case BodyForm::Block: return Polygon(name, 4, r * 1.12f, color, 45.f);
    case BodyForm::Dart: return Polygon(name, 3, r * 1.2f, color, -90.f);
    case BodyForm::Diamond: {
      ShapePart p = Polygon(name, 4, r * 1.15f, color, 90.f);
      p.scale = {0.85f, 1.f};
      return p;
    }
    case BodyForm::Pentagon: return Polygon(name, 5, r * 1.08f, color, -90.f);
    case BodyForm::Hexagon: return Polygon(name, 6, r * 1.05f, color, 0.f);
    // The inner radius starts from look.radius and adds `grow` itself, so the notches move out
    // together with the points. At radius 1 and grow 0.13 the points are at about 1.3 and the
    // notches at 0.99.
    case BodyForm::Spiky: return Star(name, 9, r * 1.15f, look.radius * 0.86f + grow, color, -90.f);
    case BodyForm::Bloom: return Star(name, 10, r * 1.1f, look.radius * 0.88f + grow, color, -90.f);
    case BodyForm::Boulder: return Polygon(name, 8, r * 1.04f, color, 22.5f);
  }
  // Reached only by a value outside the listed forms, which is then drawn as a round body.
  return Disc(name, r, color);
}

}  // namespace

UnitLook LookOfModel(std::string_view modelName, int layer, float area) {
  // A zero or negative area counts as 0.5, so a unit without a usable size still gets a visible
  // body.
  const float a = area > 0.f ? area : 0.5f;
  const auto& catalogue = Catalogue();
  if (auto found = catalogue.find(modelName); found != catalogue.end()) {
    UnitLook look = found->second.look;
    // The hero with area 0.5 comes to 0.5 * 1.45 * 1.3, about 0.94. The copy is changed and the
    // catalogue's row stays as it is.
    look.radius = a * found->second.sizePerArea * look.sizeFactor;
    return look;
  }
  // An unknown model is coloured by its layer and keeps UnitLook's default form; with area 0.5 its
  // radius is 0.65. Since the name is not in the catalogue, UnitLookParts later gives it the plain
  // eyes.
  UnitLook look;
  look.modelName = std::string(modelName);
  look.radius = a * 1.3f;
  if (layer == engine::kHeroLayer) {
    look.body = {0.28f, 0.56f, 1.f, 1.f};
    look.sideRing = {0.45f, 0.75f, 1.f, 0.55f};
  } else if (layer == engine::kBeastLayer) {
    look.body = {0.42f, 0.86f, 0.42f, 1.f};
    look.sideRing = {0.45f, 1.f, 0.5f, 0.45f};
  } else {
    look.body = {0.85f, 0.35f, 0.3f, 1.f};
    look.sideRing = kNoRing;
  }
  look.accent = palette::kBone;
  return look;
}

// Measures the body and its outline only; 1.2 is the largest form factor in BodyShape, the Dart's.
// Weapons, tails and the side ring are not counted: at radius 1 this returns 1.33, while the
// hero's blade ends at 1.55.
float ReachOfLook(const UnitLook& look) { return 1.2f * look.radius + OutlineWidth(look.radius); }

// The names come out in the map's sorted order, not in the order they were entered, and the list
// is built once.
const std::vector<std::string>& ModelsWithOwnLook() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, entry] : Catalogue()) out.push_back(name);
    return out;
  }();
  return names;
}

// The order of the push_back calls is the drawing order, apart from pieces with order -1.
// look.radius must already be set, as LookOfModel does, because every part is sized from it.
std::vector<ShapePart> UnitLookParts(const UnitLook& look) {
  const float r = look.radius;
  const auto& catalogue = Catalogue();
  const auto found = catalogue.find(look.modelName);
  const Extras* extras = found != catalogue.end() ? &found->second.extras : nullptr;

  const float outline = OutlineWidth(r);
  std::vector<ShapePart> parts;
  // A soft shadow: a wide faint disc under a darker one the body's shape,
  // centred so that it stays put as the unit turns. Below every unit.
  ShapePart softShadow = Disc("SoftShadow", 1.3f * r + outline, pal::WithAlpha(pal::kShadow, 0.14f));
  softShadow.order = -1;
  parts.push_back(softShadow);
  // The shadow grows by a tenth of the radius beyond the outline; with no more than the outline's
  // own growth it would be hidden completely.
  ShapePart shadow = BodyShape(look, outline + 0.1f * r, pal::kShadow, "Shadow");
  shadow.order = -1;
  parts.push_back(shadow);
  if (look.sideRing.a > 0.f) {
    const float width = look.boss ? 0.2f * r : 0.1f + 0.06f * r;
    // The ring starts 0.08 outside a round outline: at r = 1 it runs from 1.21 to 1.37 for an
    // ordinary unit and to 1.41 for a boss. Points that stick out further, like those of a Spiky
    // body, are drawn over it because the body is added later.
    const float inner = r + outline + 0.08f;
    parts.push_back(Band("SideRing", inner, inner + width, look.sideRing));
  }
  if (extras && extras->back) extras->back(parts, r, look);
  // The outline has to come before the skin, which covers all but its edge. Both come after the
  // back pieces, so capes and tails stay underneath.
  parts.push_back(BodyShape(look, outline, pal::kOutline, "Outline"));
  parts.push_back(BodyShape(look, 0.f, look.body, "Skin"));
  ShapePart light = Disc("Highlight", 0.42f * r, pal::WithAlpha(pal::Shade(look.body, 1.5f), 0.45f), {-0.25f * r, 0.22f * r});
  parts.push_back(light);
  if (extras && extras->front) extras->front(parts, r, look);
  else TwoEyes(parts, r, pal::kEyeWhite, pal::kPupil);
  // The facing marker is centred on the front edge of a round outline and added last, so no weapon
  // or eye covers the sign of where the unit is heading.
  parts.push_back(Polygon("FacingRim", 3, 0.24f * r + RimWidth(r), pal::kOutline, -90.f, {0.f, -(r + outline)}));
  parts.push_back(Polygon("Facing", 3, 0.24f * r, look.accent, -90.f, {0.f, -(r + outline)}));
  return parts;
}

void BuildUnitLook(engine::World& world, engine::Transform& mesh, const UnitLook& look, int baseOrder) {
  // Every call adds a full set of children under `mesh` and removes none, so clear an earlier look
  // before building another. Parts with order -1 land at baseOrder - 1, which keeps the shadows of
  // units sharing a base order below all their bodies.
  for (const ShapePart& part : UnitLookParts(look)) AddShapePart(world, mesh, part, baseOrder);
}

}  // namespace riftguard
