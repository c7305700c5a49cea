/*
 * Works out where the tutorial's hand, ring and bubble go, using plain geometry on canvas
 * rectangles. The hand is described once, with its body below the tip; PieceAt and PieceSize turn
 * it to the other sides, HandRect bounds it, and PlacePointer compares the four results.
 * PlaceBubble tries a grid of centres for each width. Both searches score a place with Covered,
 * the area it hides of what must stay visible. KeepClearNames lists by step the widgets that
 * matter, as names rather than rectangles.
 */
#include "views/guide/GuideLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace riftguard::guide {
namespace {

// Offsets run from the fingertip at (0, 0) to each piece's centre. Index spans y from -110 to -14,
// so with its edge of 4 the drawing ends 10 units short of the tip.
constexpr std::array<HandPiece, 3> kPieces{{
    {"Index", {14.f, -62.f}, {34.f, 96.f}, 17.f},
    {"Palm", {34.f, -136.f}, {92.f, 90.f}, 30.f},
    {"Thumb", {-12.f, -130.f}, {30.f, 56.f}, 15.f},
}};

engine::Rect Around(glm::vec2 centre, glm::vec2 size) {
  return {centre.x - size.x / 2.f, centre.y - size.y / 2.f, size.x, size.y};
}

// Sums over the rectangles, so an area where two of them overlap counts twice.
float Covered(const engine::Rect& r, std::span<const engine::Rect> keepClear, float gap) {
  float area = 0.f;
  for (const engine::Rect& k : keepClear) area += OverlapArea(r, Grow(k, gap));
  return area;
}

}  // namespace

std::span<const HandPiece> HandPieces() { return kPieces; }

// Index at (14, -62) goes to (14, 62) above, (62, 14) to the right and (-62, 14) to the left.
glm::vec2 PieceAt(glm::vec2 at, HandSide side) {
  switch (side) {
    case HandSide::Below: return at;
    case HandSide::Above: return {at.x, -at.y};
    case HandSide::Right: return {-at.y, at.x};
    case HandSide::Left: return {at.y, at.x};
  }
  return at;
}

glm::vec2 PieceSize(glm::vec2 size, HandSide side) {
  return side == HandSide::Below || side == HandSide::Above ? size : glm::vec2(size.y, size.x);
}

glm::vec2 AwayFromTip(HandSide side) {
  switch (side) {
    case HandSide::Below: return {0.f, -1.f};
    case HandSide::Above: return {0.f, 1.f};
    case HandSide::Right: return {1.f, 0.f};
    case HandSide::Left: return {-1.f, 0.f};
  }
  return {0.f, -1.f};
}

// For a hand below, the pieces with their edges span x -31 to 84 and y -185 to -10 from the tip.
// The bob lowers the bottom to -203, giving a rectangle of 115 by 193.
engine::Rect HandRect(glm::vec2 tip, HandSide side) {
  glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const HandPiece& piece : kPieces) {
    const glm::vec2 at = PieceAt(piece.at, side);
    const glm::vec2 half = PieceSize(piece.size, side) / 2.f + kHandEdge;
    low = glm::min(low, at - half);
    high = glm::max(high, at + half);
  }
  // The bob moves the whole hand away from the tip.
  const glm::vec2 bob = AwayFromTip(side) * kHandBob;
  // The bob goes one way only, so it widens the bounds on the far side and leaves the side at the
  // tip alone.
  low = glm::min(low, low + bob);
  high = glm::max(high, high + bob);
  return {tip.x + low.x, tip.y + low.y, high.x - low.x, high.y - low.y};
}

// Each period of 1.4 s has taps at 0 to 0.18 s and 0.26 to 0.44 s. Within a tap the lift runs from
// 0 up to 36 and back; outside them it stays at 36. Negative times count as 0.
float DoubleTapLift(float seconds) {
  constexpr float kPeriod = 1.4f, kTap = 0.18f, kGap = 0.08f;
  const float t = std::fmod(std::max(seconds, 0.f), kPeriod);
  for (const float start : {0.f, kTap + kGap}) {
    const float into = (t - start) / kTap;
    if (into >= 0.f && into <= 1.f) return kHandBob * 2.f * std::abs(std::sin(into * 3.14159265f));
  }
  return kHandBob * 2.f;  // resting, lifted
}

engine::Rect RingRect(const engine::Rect& hole) { return Grow(hole, kRingGap + kRingBand); }

engine::Rect Grow(const engine::Rect& r, float by) {
  return {r.x - by, r.y - by, r.width + 2.f * by, r.height + 2.f * by};
}

// Strict comparisons: rectangles that merely share an edge do not overlap.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
  const float w = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
  const float h = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
  // Both sides are tested because two negative lengths, from rectangles apart on both axes, would
  // multiply to a positive area.
  return w > 0.f && h > 0.f ? w * h : 0.f;
}

Pointer PlacePointer(const engine::Rect& target, glm::vec2 screen, std::span<const engine::Rect> keepClear) {
  const glm::vec2 c = target.Center();
  const std::array<Pointer, 4> sides{{{{c.x, target.y}, HandSide::Below},
                                      {{c.x, target.YMax()}, HandSide::Above},
                                      {{target.XMax(), c.y}, HandSide::Right},
                                      {{target.x, c.y}, HandSide::Left}}};
  Pointer best = sides[0];
  float bestCost = std::numeric_limits<float>::max();
  for (const Pointer& p : sides) {
    const engine::Rect hand = HandRect(p.tip, p.side);
    // The part of the hand outside the screen, in the same square units as the covered area, so
    // the two can be added. With the tip at y 100 and the hand below, 103 of its 193 units hang
    // off the bottom, which costs 115 * 103 = 11845.
    const float offScreen = hand.width * hand.height - OverlapArea(hand, {0.f, 0.f, screen.x, screen.y});
    const float cost = Covered(hand, keepClear, 0.f) + offScreen;
    if (cost <= 0.f) return p;
    // A strict test, so on equal cost the earlier side in the list stays.
    if (cost < bestCost) {
      bestCost = cost;
      best = p;
    }
  }
  return best;
}

// `best` is kept per width and ends the search as soon as a width has a clear place, so a narrower
// bubble is tried only when the wider one fits nowhere. `leastCovering` is shared by all widths
// and serves when none fits.
engine::Rect PlaceBubble(glm::vec2 screen, float height, glm::vec2 near, std::span<const engine::Rect> keepClear) {
  constexpr float kStep = 10.f;
  std::optional<engine::Rect> leastCovering;
  float leastCover = std::numeric_limits<float>::max();
  float leastDistance = 0.f;
  for (const float wanted : kBubbleWidths) {
    const glm::vec2 size{std::min(wanted, screen.x - 2.f * kScreenMargin), height};
    std::optional<engine::Rect> best;
    float bestDistance = std::numeric_limits<float>::max();
    // Limits for the bubble's centre: on a screen 1920 wide, a width of 1100 allows x from 562 to
    // 1358.
    const float xLow = kScreenMargin + size.x / 2.f, xHigh = screen.x - kScreenMargin - size.x / 2.f;
    const float yLow = kScreenMargin + size.y / 2.f, yHigh = screen.y - kScreenMargin - size.y / 2.f;
    // The grid always holds the place nearest to `near`.
    const auto along = [&](float low, float high, float at) {
      std::vector<float> values;
      for (float v = low; v <= high; v += kStep) values.push_back(v);
      // Steps of 10 could miss the ideal spot, so the clamped wish is added. If the bubble is
      // larger than the room, the loop adds nothing and the max keeps the clamp's bounds in order,
      // leaving `low` as the one value.
      values.push_back(std::clamp(at, low, std::max(low, high)));
      return values;
    };
    for (const float y : along(yLow, yHigh, near.y))
      for (const float x : along(xLow, xHigh, near.x)) {
        const engine::Rect r = Around({x, y}, size);
        const float cover = Covered(r, keepClear, kBubbleGap);
        const float distance = std::hypot(x - near.x, y - near.y);
        if (cover <= 0.f) {
          if (distance < bestDistance) {
            bestDistance = distance;
            best = r;
          }
        } else if (cover < leastCover || (cover == leastCover && distance < leastDistance)) {
          leastCover = cover;
          leastDistance = distance;
          leastCovering = r;
        }
      }
    if (best) return *best;
  }
  return leastCovering.value_or(Around(near, {kBubbleWidths[0], height}));
}

std::span<const std::string_view> KeepClearNames(std::string_view stepKey) {
  using Names = std::vector<std::string_view>;
  static const std::map<std::string_view, Names, std::less<>> kNames{
      {"1_3", {"Hero"}},
      {"1_4", {"Hero"}},
      {"1_6", {"XpChip", "BuyButton", "BottomBar"}},
      {"1_9", {"GoldCaption", "WinPanel/Gold", "FirstWinTip"}},
      {"2_2", {"FreeTip", "FreeTime", "TenDrawBtn"}},
      {"2_3", {"NewCell", "OneDrawCell", "DrawCloseBtn"}},
      {"2_4", {"SingleDrawBtn", "TenDrawBtn"}},
      {"3_2", {"Figures", "LevelRow"}},
      {"3_3", {"Figures"}},
      {"3_4", {"Filters"}},
      {"3_5", {"Filters"}},
      {"3_6", {"SkillCard/Body/Name", "Figures"}},
      {"3_7", {"HeroSkillBtn"}},
      {"4_1", {"GoldCountBar"}},
      {"4_2", {"GoldCountBar"}},
      {"4_3", {"GoldCountBar"}},
  };
  // The map is static, so the returned span stays valid after the call. An unlisted step gets an
  // empty span.
  const auto it = kNames.find(stepKey);
  if (it == kNames.end()) return {};
  return it->second;
}

}  // namespace riftguard::guide
