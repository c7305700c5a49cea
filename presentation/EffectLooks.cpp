/*
 * Turns an effect's name, kind and tint into drawn pieces with motions. BuildEffectLook finds the
 * name's recipe in Motifs, or falls back to PlainLook by kind, and lets it fill a Sketch. It then
 * creates one shape per part under a look object and hands the motions to an FxAnimator on the
 * root. A Sketch ties each motion to its part by index, and among parts of equal order later ones
 * lie over earlier ones, so the order of the Add calls matters. Ground areas are drawn with radius
 * 1 for a scale to enlarge, while hits and buffs are drawn in world size.
 */
#include "presentation/EffectLooks.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/object/World.h"
#include "presentation/FxAnimator.h"
#include "presentation/ShapeParts.h"

namespace riftguard {
namespace {

using engine::Color;
using glm::vec2;
namespace pal = palette;

// Effects on the ground draw under the units, the rest over them.
constexpr int kGroundOrder = -5;
// Units draw at order 0, between the two.
constexpr int kAirOrder = 20;
// An offset for one part of a ground effect: -5 + 25 = 20 lifts it to the air order while the rest
// of the effect stays under the units.
constexpr int kOverUnits = kAirOrder - kGroundOrder;

Color A(Color c, float alpha) { return pal::WithAlpha(c, alpha); }
const Color kWhite{1.f, 1.f, 1.f, 1.f};

// Collects pieces and their motions for one effect.
class Sketch {
 public:
  // Takes the part by value, so a caller may alter its own copy and add it again. The returned
  // reference is good only until the next Add, which may move the vector's storage; set the
  // motion's fields before adding more.
  FxMotion& Add(ShapePart part) {
    m_parts.push_back(std::move(part));
    FxMotion motion;
    // Parts and motions grow together, one motion for each part, so this index also counts the
    // pieces in the order BuildEffectLook creates them.
    motion.piece = m_parts.size() - 1;
    m_motions.push_back(motion);
    return m_motions.back();
  }
  // A shock ring: grows from `from` to full size and fades as it goes.
  void Shock(float inner, float outer, Color color, float from, float seconds) {
    FxMotion& m = Add(Band("Shock", inner, outer, color));
    m.growFrom = from;
    m.growSeconds = seconds;
    m.fadeOnGrow = true;
  }
  // Adds kinks + 1 segments, none with a motion of its own. The two points must differ, because a
  // zero-length direction cannot be normalized.
  void Bolt(vec2 from, vec2 to, float width, Color color, int kinks) {
    // A zigzag between two points, kinks alternating left and right.
    const vec2 along = to - from;
    // The left-hand normal, cut to 12% of the bolt's length, so long bolts swing wider than short
    // ones.
    const vec2 side = glm::normalize(vec2(-along.y, along.x)) * (glm::length(along) * 0.12f);
    vec2 last = from;
    for (int i = 1; i <= kinks + 1; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(kinks + 1);
      // Odd steps go to the left and even ones to the right. With 3 kinks the bends sit at 1/4,
      // 1/2 and 3/4 of the way, and the last step takes `to` itself so the bolt ends exactly
      // there.
      const vec2 next = i == kinks + 1 ? to : from + along * t + side * (i % 2 == 0 ? -1.f : 1.f);
      ShapePart seg = Segment("Bolt", last, next, width, color);
      seg.order = kOverUnits;
      Add(seg);
      last = next;
    }
  }
  // Short crackling arcs around a rim, circling it.
  void RimArcs(const pal::Tint& t, int count, float radius, float orbit) {
    for (int i = 0; i < count; ++i) {
      const float a = 6.28318530718f * static_cast<float>(i) / static_cast<float>(count);
      const vec2 from = radius * vec2(std::cos(a), std::sin(a));
      // 0.45 radians, about 26 degrees, further round the same circle.
      const vec2 to = radius * vec2(std::cos(a + 0.45f), std::sin(a + 0.45f));
      // Bolt returns nothing and adds several segments, 3 for the 2 kinks used here, so the count
      // from before the call marks where this arc's motions start. All of them need the same orbit
      // or the arc would come apart.
      const std::size_t first = m_motions.size();
      Bolt(from, to, 0.05f, A(pal::Mix(t.core, kWhite, 0.5f), 0.9f), 2);
      for (std::size_t m = first; m < m_motions.size(); ++m) m_motions[m].orbitDegrees = orbit;
    }
  }
  // Open for change so that a recipe can adjust the piece it has just added through back().
  std::vector<ShapePart>& Parts() { return m_parts; }
  std::vector<FxMotion>& Motions() { return m_motions; }

 private:
  std::vector<ShapePart> m_parts;
  std::vector<FxMotion> m_motions;
};

using Motif = std::function<void(Sketch&, const pal::Tint&)>;

// --- Flying ---

void Orb(Sketch& s, const pal::Tint& t, float size) {
  // Bullets are drawn flying towards +x, with the trail at negative x; orientAlongFlight is
  // switched on for them in BuildEffectLook. The trail, halo, core and spark are stacked from back
  // to front.
  s.Add(Segment("Trail", {-1.6f * size, 0.f}, {0.f, 0.f}, 1.1f * size, A(t.glow, 0.35f)));
  s.Add(Disc("Halo", 0.75f * size, A(t.glow, 0.45f))).pulse = 0.15f;
  s.Add(Disc("Core", 0.45f * size, t.core));
  s.Add(Disc("Spark", 0.22f * size, kWhite));
}

void Arrow(Sketch& s, const pal::Tint& t) {
  s.Add(Segment("Trail", {-0.9f, 0.f}, {-0.3f, 0.f}, 0.16f, A(t.glow, 0.35f)));
  s.Add(Segment("Shaft", {-0.45f, 0.f}, {0.3f, 0.f}, 0.07f, pal::kBone));
  // The tip sits at the +x end, so a triangle with turn 0 points forward; the turns given to other
  // triangles count from there.
  s.Add(Polygon("Tip", 3, 0.14f, t.core, 0.f, {0.35f, 0.f}));
  for (float side : {-1.f, 1.f}) s.Add(Segment("Fletch", {-0.45f, 0.f}, {-0.6f, side * 0.12f}, 0.05f, t.glow));
}

// --- Hits (world size, short) ---

void Burst(Sketch& s, const pal::Tint& t, float size, int points) {
  s.Shock(0.6f * size, 0.8f * size, A(t.glow, 0.9f), 0.3f, 0.35f);
  FxMotion& star = s.Add(Star("Burst", points, 0.7f * size, 0.3f * size, t.core));
  star.growFrom = 0.4f;
  star.growSeconds = 0.12f;
  star.spinDegrees = 90.f;
  // A growFrom above 1 starts the piece too large and lets it shrink to its drawn size: for size 1
  // the flash goes from radius 0.4 to 0.25.
  s.Add(Disc("Flash", 0.25f * size, kWhite)).growFrom = 1.6f;
}

void Slash(Sketch& s, const pal::Tint& t, int lines, float spread) {
  for (int i = 0; i < lines; ++i) {
    // Centres the strokes on the middle: 3 lines with spread 0.2 get -0.2, 0 and 0.2, and a single
    // line gets 0.
    const float off = (static_cast<float>(i) - static_cast<float>(lines - 1) * 0.5f) * spread;
    // Adding the offset to x and taking it from y shifts the stroke sideways to its diagonal, so
    // the strokes stay parallel.
    ShapePart glow = Segment("SlashGlow", {-0.55f + off, -0.55f - off}, {0.55f + off, 0.55f - off}, 0.2f, A(t.glow, 0.6f));
    s.Add(glow).growFrom = 0.2f;
    s.Motions().back().growSeconds = 0.1f;
    // Uses the same growth values as the glow behind it, so both lengthen as one stroke.
    FxMotion& core = s.Add(Segment("Slash", {-0.5f + off, -0.5f - off}, {0.5f + off, 0.5f - off}, 0.07f, t.core));
    core.growFrom = 0.2f;
    core.growSeconds = 0.1f;
  }
}

// --- Ground areas (radius 1, scaled by the skill's range) ---

void AreaBase(Sketch& s, const pal::Tint& t, float fill) {
  // The rim's outer edge lies exactly at 1, so after scaling it marks the true edge of the range.
  s.Add(Disc("Fill", 1.f, A(t.glow, fill)));
  s.Add(Band("Rim", 0.93f, 1.f, A(t.core, 0.85f)));
}

void Runes(Sketch& s, const pal::Tint& t, int count, float radius, float spin) {
  for (int i = 0; i < count; ++i) {
    const float a = 6.28318530718f * static_cast<float>(i) / static_cast<float>(count);
    s.Add(Polygon("Rune", 4, 0.09f, A(t.core, 0.9f), 45.f, radius * vec2(std::cos(a), std::sin(a)))).orbitDegrees = spin;
  }
  // Spins by the same value as the runes orbit, so ring and runes turn as one. With 6 runes at
  // 0.88 it has 12 sides and a radius of 0.94.
  s.Add(Outlined(Polygon("RuneRing", count * 2, radius + 0.06f, A(t.core, 0.5f)), 0.03f)).spinDegrees = spin;
}

// The table is built once, on the first call. Keys must match the effect's name exactly, and
// std::less<> lets a string_view be looked up without making a string. A name that is missing here
// gets PlainLook.
const std::map<std::string, Motif, std::less<>>& Motifs() {
  static const std::map<std::string, Motif, std::less<>> m = {
      // Flying
      {"SparkBullet", [](Sketch& s, const pal::Tint& t) {
         Orb(s, t, 0.28f);
         s.Add(Star("Sparkle", 4, 0.4f, 0.1f, t.core)).spinDegrees = 540.f;
       }},
      {"ElectricBallBullet", [](Sketch& s, const pal::Tint& t) {
         // A faint crackling halo, so a ball reads as electric over a crowd.
         FxMotion& field = s.Add(Band("Field", 1.05f, 1.15f, A(t.core, 0.35f)));
         field.pulse = 0.08f;
         field.pulseSeconds = 1.f;
         // Radius 1.1 is the middle of the field band from 1.05 to 1.15, so the arcs run along it;
         // they orbit against the spin of the spikes below.
         s.RimArcs(t, 3, 1.1f, -200.f);
         Orb(s, t, 0.5f);
         FxMotion& spikes = s.Add(Outlined(Star("Arcs", 6, 0.65f, 0.35f, t.core), 0.05f));
         spikes.spinDegrees = 360.f;
       }},
      {"FoxBullet", [](Sketch& s, const pal::Tint& t) {
         Orb(s, t, 0.3f);
         // Gold whatever the tint, and turned by 180 so that it points back along the trail.
         s.Add(Polygon("Flame", 3, 0.22f, pal::kGold, 180.f, {-0.15f, 0.f}));
       }},
      {"ArrowBullet", [](Sketch& s, const pal::Tint& t) { Arrow(s, t); }},
      {"HexBullet", [](Sketch& s, const pal::Tint& t) {
         s.Add(Segment("Trail", {-0.6f, 0.f}, {0.f, 0.f}, 0.3f, A(t.glow, 0.35f)));
         s.Add(Polygon("Hex", 4, 0.3f, t.glow, 0.f)).spinDegrees = 360.f;
         s.Add(Polygon("HexCore", 4, 0.16f, t.core, 45.f));
       }},
      {"CurseBullet", [](Sketch& s, const pal::Tint& t) {
         Orb(s, t, 0.34f);
         s.Add(Outlined(Star("Thorns", 5, 0.42f, 0.22f, {0.2f, 0.05f, 0.25f, 1.f}), 0.05f)).spinDegrees = -300.f;
       }},
      // Hits
      {"HitSlash", [](Sketch& s, const pal::Tint& t) { Slash(s, t, 1, 0.f); }},
      {"HitClaw", [](Sketch& s, const pal::Tint& t) { Slash(s, t, 3, 0.2f); }},
      {"HitSmash", [](Sketch& s, const pal::Tint& t) { Burst(s, t, 1.3f, 8); }},
      {"HitArrow", [](Sketch& s, const pal::Tint& t) { Burst(s, t, 0.6f, 4); }},
      {"HitHex", [](Sketch& s, const pal::Tint& t) {
         s.Shock(0.5f, 0.62f, t.glow, 0.2f, 0.4f);
         s.Add(Outlined(Polygon("Sigil", 4, 0.45f, t.core, 45.f), 0.06f)).spinDegrees = 200.f;
       }},
      {"HitCurse", [](Sketch& s, const pal::Tint& t) {
         s.Shock(0.55f, 0.7f, t.glow, 0.2f, 0.4f);
         s.Add(Star("Curse", 5, 0.5f, 0.2f, A(t.core, 0.9f))).spinDegrees = -180.f;
       }},
      {"FoxHit", [](Sketch& s, const pal::Tint& t) { Burst(s, t, 0.6f, 5); }},
      {"StrikeHit", [](Sketch& s, const pal::Tint& t) {
         s.Add(Disc("Flash", 0.45f, A(t.glow, 0.5f))).growFrom = 0.3f;
         s.Motions().back().growSeconds = 0.1f;
         s.Bolt({-0.15f, 1.3f}, {0.f, 0.f}, 0.1f, t.core, 3);
       }},
      {"BlastHit", [](Sketch& s, const pal::Tint& t) { Burst(s, t, 1.f, 7); }},
      {"ToxicHit", [](Sketch& s, const pal::Tint& t) {
         s.Shock(0.45f, 0.6f, t.glow, 0.3f, 0.4f);
         for (int i = 0; i < 5; ++i) {
           // 1.2566 radians is a fifth of a circle, so the five drops stand 72 degrees apart.
           const float a = 1.2566f * static_cast<float>(i);
           s.Add(Disc("Drop", 0.12f, t.core, 0.45f * vec2(std::cos(a), std::sin(a)))).growFrom = 0.2f;
           s.Motions().back().growSeconds = 0.2f;
         }
       }},
      {"ExecuteHit", [](Sketch& s, const pal::Tint& t) {
         s.Shock(0.6f, 0.8f, A(t.glow, 0.9f), 0.3f, 0.4f);
         for (float side : {-1.f, 1.f})
           s.Add(Segment("Cross", {-0.55f, -0.55f * side}, {0.55f, 0.55f * side}, 0.16f, {0.95f, 0.2f, 0.25f, 1.f}));
       }},
      {"MeteorImpact", [](Sketch& s, const pal::Tint& t) {
         // Added before the burst so that it lies beneath it.
         s.Add(Disc("Crater", 1.1f, {0.15f, 0.08f, 0.05f, 0.45f}));
         Burst(s, t, 1.8f, 9);
       }},
      // Ground areas, scaled by range
      {"StrikePoint", [](Sketch& s, const pal::Tint& t) {
         AreaBase(s, t, 0.18f);
         s.Shock(0.85f, 1.f, t.core, 0.1f, 0.3f);
         // Starts above the area's edge, at y 1.6, and strikes its centre. Bolts carry kOverUnits,
         // so it passes over the units while fill and rim stay under them.
         s.Bolt({0.2f, 1.6f}, {0.f, 0.f}, 0.1f, kWhite, 4);
         s.Bolt({-0.5f, 1.3f}, {-0.3f, 0.2f}, 0.06f, t.core, 2);
       }},
      {"StaticFieldPoint", [](Sketch& s, const pal::Tint& t) {
         AreaBase(s, t, 0.14f);
         for (int i = 0; i < 3; ++i) {
           // Slices of 70 degrees at steps of 120 leave gaps of 50, which make the spin visible.
           FxMotion& arc = s.Add(Outlined(Slice("Arc", 0.75f, 70.f, A(t.core, 0.8f), 120.f * static_cast<float>(i)), 0.05f));
           arc.spinDegrees = 160.f;
         }
       }},
      {"BeastRingPoint", [](Sketch& s, const pal::Tint& t) {
         s.Add(Band("Ring", 0.78f, 1.f, A(t.glow, 0.6f))).pulse = 0.05f;
         Runes(s, t, 6, 0.88f, 120.f);
       }},
      {"ElectricExplosionPoint", [](Sketch& s, const pal::Tint& t) {
         AreaBase(s, t, 0.2f);
         s.Shock(0.8f, 1.f, kWhite, 0.1f, 0.35f);
         FxMotion& star = s.Add(Star("Burst", 8, 0.9f, 0.35f, A(t.core, 0.9f)));
         star.growFrom = 0.2f;
         star.growSeconds = 0.2f;
         // back() is the star only as long as nothing is added in between; another Add before this
         // line would lift the wrong piece.
         s.Parts().back().order = kOverUnits;
       }},
      {"DetonatePoint", [](Sketch& s, const pal::Tint& t) {
         AreaBase(s, t, 0.22f);
         s.Shock(0.75f, 1.f, t.core, 0.1f, 0.45f);
         s.Add(Disc("Flash", 0.5f, A(kWhite, 0.8f))).growFrom = 0.2f;
         s.Motions().back().growSeconds = 0.15f;
         s.Parts().back().order = kOverUnits;
       }},
      {"SummonPoint", [](Sketch& s, const pal::Tint& t) {
         AreaBase(s, t, 0.12f);
         for (float turn : {90.f, 270.f})
           s.Add(Outlined(Polygon("Sigil", 3, 0.8f, A(t.core, 0.8f), turn), 0.05f)).spinDegrees = 60.f;
         s.Shock(0.2f, 0.35f, t.core, 0.5f, 0.6f);
       }},
      {"TreantBlastPoint", [](Sketch& s, const pal::Tint& t) {
         AreaBase(s, t, 0.2f);
         FxMotion& star = s.Add(Star("Thorns", 10, 1.f, 0.45f, A(t.core, 0.75f)));
         star.growFrom = 0.2f;
         star.growSeconds = 0.25f;
       }},
      {"MistPoint", [](Sketch& s, const pal::Tint& t) {
         const vec2 puffs[] = {{0.f, 0.f}, {0.45f, 0.3f}, {-0.5f, 0.2f}, {0.2f, -0.5f}, {-0.3f, -0.4f}};
         // The count must match the puffs listed above. The first is the large one in the middle,
         // and the periods run from 1.2 to 2.4 so the puffs drift out of step.
         for (std::size_t i = 0; i < 5; ++i) {
           FxMotion& puff = s.Add(Disc("Puff", i == 0 ? 0.75f : 0.5f, A(t.glow, 0.22f), puffs[i]));
           puff.pulse = 0.08f;
           puff.pulseSeconds = 1.2f + 0.3f * static_cast<float>(i);
         }
         s.Add(Outlined(Disc("Edge", 1.f, A(t.core, 0.4f)), 0.04f));
       }},
      {"ToxicBurstPoint", [](Sketch& s, const pal::Tint& t) {
         AreaBase(s, t, 0.2f);
         s.Shock(0.8f, 1.f, t.core, 0.1f, 0.4f);
         for (int i = 0; i < 6; ++i) {
           // Steps of 60 degrees, with the whole set turned by 0.3 radians.
           const float a = 1.0472f * static_cast<float>(i) + 0.3f;
           s.Add(Disc("Splat", 0.16f, A(t.core, 0.8f), 0.6f * vec2(std::cos(a), std::sin(a))));
         }
       }},
      {"MeteorPoint", [](Sketch& s, const pal::Tint& t) {
         AreaBase(s, t, 0.15f);
         s.Add(Outlined(Disc("Target", 0.5f, A(t.core, 0.7f)), 0.05f)).pulse = 0.1f;
         FxMotion& rock = s.Add(Disc("Meteor", 0.35f, t.core));
         // Shrinks from radius 0.77 to 0.35 within 0.3 seconds, which seen from above reads as a
         // rock falling onto the target.
         rock.growFrom = 2.2f;
         rock.growSeconds = 0.3f;
         s.Parts().back().order = kOverUnits;
       }},
      // Releases around the caster (radius 1, scaled by range when it has one)
      {"StaticCharge", [](Sketch& s, const pal::Tint& t) {
         s.Add(Outlined(Disc("Charge", 0.9f, A(t.core, 0.6f)), 0.05f)).pulse = 0.08f;
         for (int i = 0; i < 3; ++i)
           s.Add(Star("Spark", 4, 0.25f, 0.06f, t.core, 0.f, 0.9f * vec2(std::cos(2.1f * static_cast<float>(i)),
                                                                              std::sin(2.1f * static_cast<float>(i)))))
               .orbitDegrees = 300.f;
       }},
      {"RingAura", [](Sketch& s, const pal::Tint& t) {
         s.Add(Disc("Fill", 1.f, A(t.glow, 0.12f)));
         // Throbs once a second, with the ring's pulses.
         FxMotion& beat = s.Add(Band("Beat", 0.82f, 0.9f, A(kWhite, 0.55f)));
         beat.pulse = 0.1f;
         beat.pulseSeconds = 1.f;
         s.Add(Band("Ring", 0.9f, 1.f, A(t.core, 0.8f))).pulse = 0.03f;
         Runes(s, t, 8, 0.8f, 90.f);
         s.RimArcs(t, 4, 0.95f, 140.f);
       }},
      {"SweepArc", [](Sketch& s, const pal::Tint& t) {
         // The turn of -90 is the direction of local -y, which the beam below also uses as ahead.
         // The order is set before Add, since Add stores a copy.
         ShapePart fan = Slice("Fan", 1.f, 120.f, A(t.glow, 0.35f), -90.f);
         fan.order = kOverUnits;
         s.Add(fan).growFrom = 0.3f;
         s.Motions().back().growSeconds = 0.15f;
         ShapePart edge = Outlined(Slice("Edge", 1.f, 120.f, A(t.core, 0.9f), -90.f), 0.07f);
         edge.order = kOverUnits;
         s.Add(edge).growFrom = 0.3f;
         s.Motions().back().growSeconds = 0.15f;
       }},
      {"MirrorFlash", [](Sketch& s, const pal::Tint& t) {
         s.Shock(0.8f, 1.f, t.core, 0.2f, 0.5f);
         ShapePart star = Star("Glint", 4, 1.1f, 0.15f, A(kWhite, 0.9f));
         star.order = kOverUnits;
         s.Add(star).spinDegrees = 180.f;
       }},
      {"RayBeam", [](Sketch& s, const pal::Tint& t) {
         // Width 1 across x, length 1 ahead (local -y); the skill scales both.
         ShapePart glow = Box("Glow", {1.f, 1.f}, {0.5f, 1.f}, A(t.glow, 0.4f));
         glow.order = kOverUnits;
         s.Add(glow).pulse = 0.06f;
         s.Motions().back().pulseSeconds = 0.15f;
         ShapePart core = Box("Core", {0.35f, 1.f}, {0.5f, 1.f}, A(t.core, 0.95f));
         core.order = kOverUnits;
         s.Add(core);
         // A white crackle down the middle, so the beam reads over a crowd.
         s.Bolt({0.f, -0.02f}, {0.f, -1.f}, 0.06f, A(kWhite, 0.9f), 7);
       }},
      {"SprintTrail", [](Sketch& s, const pal::Tint& t) {
         // Has the beam's unit box and pivot but no raised order, so the trail stays under the
         // units.
         s.Add(Box("Trail", {1.f, 1.f}, {0.5f, 1.f}, A(t.glow, 0.25f)));
         for (float x : {-0.3f, 0.f, 0.3f}) s.Add(Segment("Streak", {x, -0.05f}, {x, -0.95f}, 0.05f, A(t.core, 0.7f)));
       }},
      {"GatherWave", [](Sketch& s, const pal::Tint& t) {
         AreaBase(s, t, 0.15f);
         FxMotion& in = s.Add(Band("Pull", 0.85f, 1.f, t.core));
         // 1 means no growth at all; the movement comes from the pulse alone, whose sign is the
         // reverse of the other pulses.
         in.growFrom = 1.f;
         in.pulse = -0.5f;
         in.pulseSeconds = 0.8f;
         for (int i = 0; i < 3; ++i)
           s.Add(Outlined(Slice("Swirl", 0.7f, 80.f, A(t.core, 0.7f), 120.f * static_cast<float>(i)), 0.05f)).spinDegrees = -240.f;
       }},
      {"GatherHeal", [](Sketch& s, const pal::Tint& t) {
         s.Shock(0.8f, 1.f, A(t.core, 0.8f), 0.3f, 0.6f);
         ShapePart bar = Box("Cross", {0.5f, 0.16f}, {0.5f, 0.5f}, {0.6f, 1.f, 0.5f, 1.f});
         bar.order = kOverUnits;
         s.Add(bar).pulse = 0.15f;
         // The same part is added a second time with its sides swapped, and the two bars make a
         // plus sign.
         bar.size = {0.16f, 0.5f};
         s.Add(bar).pulse = 0.15f;
       }},
      {"TransformBloom", [](Sketch& s, const pal::Tint& t) {
         // Drawn straight at radius 3 instead of 1, so a scale on the root would multiply that
         // size.
         s.Add(Disc("Fill", 3.f, A(t.glow, 0.18f)));
         FxMotion& petals = s.Add(Star("Petals", 8, 3.f, 1.4f, A(t.core, 0.55f)));
         petals.growFrom = 0.1f;
         petals.growSeconds = 0.6f;
         petals.spinDegrees = 30.f;
         s.Shock(2.7f, 3.f, t.core, 0.2f, 0.8f);
       }},
      {"TransformMeteor", [](Sketch& s, const pal::Tint& t) {
         s.Add(Disc("Fill", 3.f, A(t.glow, 0.18f)));
         s.Shock(2.6f, 3.f, t.core, 0.1f, 0.7f);
         FxMotion& star = s.Add(Star("Blaze", 12, 2.4f, 1.2f, A(t.core, 0.5f)));
         star.growFrom = 0.2f;
         star.growSeconds = 0.5f;
         star.spinDegrees = -40.f;
       }},
      {"TauntRoar", [](Sketch& s, const pal::Tint& t) {
         for (int i = 0; i < 3; ++i) {
           FxMotion& wave = s.Add(Band("Roar", 0.9f, 1.f, A(t.core, 0.8f)));
           // The waves start at 0.2, 0.45 and 0.7 of full size and take equally long, so they run
           // one behind the other and meet at the rim.
           wave.growFrom = 0.2f + 0.25f * static_cast<float>(i);
           wave.growSeconds = 0.5f;
           wave.fadeOnGrow = true;
         }
       }},
      {"VineSweep", [](Sketch& s, const pal::Tint& t) {
         AreaBase(s, t, 0.16f);
         FxMotion& vines = s.Add(Outlined(Star("Vines", 7, 1.f, 0.55f, t.core), 0.08f));
         vines.spinDegrees = 220.f;
         vines.growFrom = 0.4f;
         vines.growSeconds = 0.2f;
       }},
      {"TitanStomp", [](Sketch& s, const pal::Tint& t) {
         s.Add(Disc("Dust", 2.2f, {0.35f, 0.28f, 0.22f, 0.3f})).growFrom = 0.3f;
         s.Motions().back().growSeconds = 0.3f;
         s.Shock(2.5f, 3.f, t.core, 0.15f, 0.5f);
         for (int i = 0; i < 6; ++i) {
           const float a = 1.0472f * static_cast<float>(i);
           // The outer end lies 0.25 radians further round than the inner one, which slants the
           // cracks; at 1.8 they end inside the dust's 2.2.
           s.Add(Segment("Crack", vec2(std::cos(a), std::sin(a)) * 0.4f, vec2(std::cos(a + 0.25f), std::sin(a + 0.25f)) * 1.8f,
                         0.12f, A(t.glow, 0.8f)));
         }
       }},
      // Buffs, on the unit (world size)
      {"PoisonBuff", [](Sketch& s, const pal::Tint&) {
         // The buff looks leave the tint unused and bring their own colours.
         // RegisterBattleTemplates gives every buff the same tint, so colour could not tell them
         // apart otherwise.
         const Color green{0.55f, 1.f, 0.3f, 1.f};
         s.Add(Band("Seep", 0.75f, 0.85f, A(green, 0.5f))).pulse = 0.06f;
         for (int i = 0; i < 3; ++i) {
           // The bubbles sit at x -0.35, 0 and 0.35, with the middle one raised from 0.55 to 0.67;
           // each is larger and slower than the one before.
           FxMotion& bubble = s.Add(Disc("Bubble", 0.11f + 0.03f * static_cast<float>(i), A(green, 0.85f),
                                         {0.35f * static_cast<float>(i - 1), 0.55f + 0.12f * static_cast<float>(i % 2)}));
           bubble.pulse = 0.3f;
           bubble.pulseSeconds = 0.7f + 0.2f * static_cast<float>(i);
         }
       }},
      {"StunBuff", [](Sketch& s, const pal::Tint&) {
         // Stars circling the head.
         s.Add(Outlined(Disc("Halo", 0.55f, A(pal::kGold, 0.5f)), 0.04f));
         for (int i = 0; i < 3; ++i) {
           const float a = 2.094f * static_cast<float>(i);
           // Placed at the halo's own radius, so the stars orbit along its line.
           FxMotion& star = s.Add(Star("Star", 5, 0.17f, 0.07f, {1.f, 0.95f, 0.4f, 1.f}, 0.f, 0.55f * vec2(std::cos(a), std::sin(a))));
           star.orbitDegrees = 200.f;
           star.spinDegrees = 300.f;
         }
       }},
      {"SlowAttackBuff", [](Sketch& s, const pal::Tint&) {
         const Color amber{1.f, 0.6f, 0.2f, 1.f};
         s.Add(Outlined(Polygon("Dial", 12, 0.8f, A(amber, 0.6f)), 0.05f)).spinDegrees = -45.f;
         // The triangle at turn 90 sits below the centre pointing up, the one at 270 above it
         // pointing down, so their tips meet as an hourglass.
         for (float turn : {90.f, 270.f}) s.Add(Polygon("Glass", 3, 0.16f, amber, turn, {0.f, turn < 180.f ? -0.13f : 0.13f}));
       }},
      {"SlowBuff", [](Sketch& s, const pal::Tint&) {
         const Color ice{0.6f, 0.85f, 1.f, 1.f};
         s.Add(Band("Frost", 0.7f, 0.85f, A(ice, 0.55f)));
         s.Add(Outlined(Star("Flake", 6, 0.4f, 0.12f, A(ice, 0.9f)), 0.04f)).spinDegrees = 30.f;
       }},
      {"VulnerableBuff", [](Sketch& s, const pal::Tint&) {
         const Color red{1.f, 0.25f, 0.2f, 1.f};
         for (int i = 0; i < 4; ++i)
           s.Add(Outlined(Slice("Crack", 0.85f, 55.f, A(red, 0.8f), 90.f * static_cast<float>(i)), 0.05f)).pulse = 0.06f;
       }},
      {"WeakenBuff", [](Sketch& s, const pal::Tint&) {
         const Color dusk{0.7f, 0.55f, 0.9f, 1.f};
         s.Add(Band("Gloom", 0.72f, 0.82f, A(dusk, 0.45f)));
         // A turn of -90 points both triangles down, one above the other.
         for (float y : {0.55f, 0.8f}) s.Add(Polygon("Down", 3, 0.14f, A(dusk, 0.9f), -90.f, {0.f, y})).pulse = 0.15f;
       }},
      // Shared
      {"PlantArea", [](Sketch& s, const pal::Tint& t) {
         // Drawn at 1.5 because PlantAreaBuilder checks a range of 1.5 and leaves the root
         // unscaled; change one and the other must follow.
         s.Add(Disc("Fill", 1.5f, A(t.glow, 0.18f)));
         s.Add(Band("Rim", 1.4f, 1.5f, A(t.core, 0.6f))).pulse = 0.03f;
         for (int i = 0; i < 5; ++i) {
           const float a = 1.2566f * static_cast<float>(i) + 0.4f;
           s.Add(Star("Sprout", 4, 0.22f, 0.07f, A(t.core, 0.85f), 0.f, 0.85f * vec2(std::cos(a), std::sin(a)))).orbitDegrees = 25.f;
         }
       }},
      // Where the transformed hero was sent: a pin in a ring, breathing.
      {"Location", [](Sketch& s, const pal::Tint& t) {
         s.Add(Band("Ring", 0.45f, 0.55f, A(t.core, 0.9f))).pulse = 0.12f;
         s.Add(Disc("Dot", 0.14f, kWhite));
         for (int i = 0; i < 4; ++i)
           s.Add(Polygon("Tick", 3, 0.12f, A(t.glow, 0.9f), 90.f * static_cast<float>(i) - 90.f,
                         0.8f * vec2(std::cos(1.5708f * static_cast<float>(i)), std::sin(1.5708f * static_cast<float>(i)))))
               .orbitDegrees = 45.f;
       }},
      {"EnemyDead", [](Sketch& s, const pal::Tint& t) {
         s.Shock(0.5f, 0.7f, A(t.core, 0.8f), 0.2f, 0.45f);
         FxMotion& soul = s.Add(Disc("Soul", 0.35f, A(t.glow, 0.7f)));
         // Shrinks from radius 0.49 to 0.35 while it fades, as the shock ring runs outwards.
         soul.growFrom = 1.4f;
         soul.growSeconds = 0.6f;
         soul.fadeOnGrow = true;
       }},
  };
  return m;
}

// No default case: a kind without a case here would leave the sketch empty and draw nothing.
void PlainLook(Sketch& s, const pal::Tint& t, EffectKind kind) {
  switch (kind) {
    case EffectKind::Bullet: Orb(s, t, 0.3f); break;
    case EffectKind::Hit: Burst(s, t, 0.7f, 6); break;
    case EffectKind::Buff: s.Add(Band("Aura", 0.72f, 0.85f, A(t.core, 0.6f))).pulse = 0.06f; break;
    case EffectKind::Death: s.Shock(0.5f, 0.7f, t.core, 0.2f, 0.45f); break;
    // The three kinds that lie on the ground share one look of radius 1.
    case EffectKind::Point:
    case EffectKind::Area:
    case EffectKind::Release:
      AreaBase(s, t, 0.15f);
      s.Shock(0.85f, 1.f, t.core, 0.2f, 0.4f);
      break;
  }
}

}  // namespace

EffectKind KindOfEffectName(std::string_view name) {
  auto has = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
  // The first match wins and case counts, so the order of the tests decides for names that hold
  // two of the words: one with both Hit and Point is a hit. Names with none of them, such as
  // "RingAura", and the empty name are releases.
  if (has("Bullet")) return EffectKind::Bullet;
  if (has("Hit") || has("Impact")) return EffectKind::Hit;
  if (has("Point")) return EffectKind::Point;
  if (has("Buff")) return EffectKind::Buff;
  if (has("Area")) return EffectKind::Area;
  if (has("Dead")) return EffectKind::Death;
  return EffectKind::Release;
}

// False means that BuildEffectLook would draw the plain look of the effect's kind.
bool HasOwnEffectLook(std::string_view name) { return Motifs().count(name) > 0; }

void BuildEffectLook(engine::World& world, engine::GameObject& root, std::string_view name, EffectKind kind,
                     const palette::Tint& tint) {
  Sketch sketch;
  if (const auto found = Motifs().find(name); found != Motifs().end())
    found->second(sketch, tint);
  else
    PlainLook(sketch, tint, kind);

  // Decides the base order of the whole effect; a part's own order counts on top of it.
  const bool onGround = kind == EffectKind::Point || kind == EffectKind::Area || kind == EffectKind::Release;
  // The pieces hang under a child with the name FxAnimator declares, which keeps them apart from
  // whatever else the root carries.
  engine::GameObject& look = world.CreateGameObject(FxAnimator::kLookName, &root.GetTransform());
  for (const ShapePart& part : sketch.Parts())
    AddShapePart(world, look.GetTransform(), part, onGround ? kGroundOrder : kAirOrder);
  FxAnimator& animator = root.AddComponent<FxAnimator>();
  // Moved out only after the parts are created, in the same order, so every motion's piece index
  // fits its shape. The sketch is not used again.
  animator.motions = std::move(sketch.Motions());
  animator.orientAlongFlight = kind == EffectKind::Bullet;
}

}  // namespace riftguard
