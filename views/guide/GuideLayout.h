#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/render/DrawList.h"

namespace riftguard::guide {

// Where a step's bubble, hand and ring go, in canvas units (origin bottom
// left, y up): all three keep clear of the target, of the widgets the step
// talks about and of the buttons the player needs next.

// Where the hand's body lies from its fingertip.
enum class HandSide { Below, Above, Right, Left };

// One rounded piece of the hand whose body lies below its tip.
struct HandPiece {
  const char* name;
  glm::vec2 at;    // from the tip
  glm::vec2 size;  // without the edge
  float radius;
};
std::span<const HandPiece> HandPieces();
inline constexpr float kHandEdge = 4.f;  // the outline around each piece
inline constexpr float kHandBob = 18.f;  // how far the hand bobs away from the tip
// A piece's place and size for a hand on that side.
glm::vec2 PieceAt(glm::vec2 at, HandSide side);
glm::vec2 PieceSize(glm::vec2 size, HandSide side);
// From the tip into the hand's body.
glm::vec2 AwayFromTip(HandSide side);
// All that the hand covers as it bobs, with its tip at `tip`.
engine::Rect HandRect(glm::vec2 tip, HandSide side);

// How far the hand is pulled back from its tip at `seconds` into a double
// tap shown over and over: two quick taps, then a rest.
float DoubleTapLift(float seconds);

// The ring frames the hole: a band this far outside it.
inline constexpr float kRingGap = 4.f;
inline constexpr float kRingBand = 12.f;
engine::Rect RingRect(const engine::Rect& hole);

engine::Rect Grow(const engine::Rect& r, float by);
bool Overlaps(const engine::Rect& a, const engine::Rect& b);
float OverlapArea(const engine::Rect& a, const engine::Rect& b);

// The fingertip on the middle of one edge of the target, the hand outside
// it: the first side whose hand stays on screen and clear of `keepClear`,
// below first; else the side that covers least.
struct Pointer {
  glm::vec2 tip{0.f};
  HandSide side = HandSide::Below;
};
Pointer PlacePointer(const engine::Rect& target, glm::vec2 screen, std::span<const engine::Rect> keepClear);

// The bubble's widths, widest first; its height stays.
inline constexpr float kBubbleWidths[] = {1100.f, 900.f, 760.f};
inline constexpr float kBubbleGap = 24.f;     // between the bubble and what it keeps clear of
inline constexpr float kScreenMargin = 12.f;  // between the bubble and the screen's edges
// The widest bubble of `height` that fits on screen clear of every rectangle
// in `keepClear` (each grown by kBubbleGap), nearest to `near`; when none
// fits, the place that covers least.
engine::Rect PlaceBubble(glm::vec2 screen, float height, glm::vec2 near, std::span<const engine::Rect> keepClear);

// The widgets a step talks about and the buttons the player needs next, by
// object name inside the step's view ("Hero": the hero on the field), keyed
// "guide_step".
std::span<const std::string_view> KeepClearNames(std::string_view stepKey);

}  // namespace riftguard::guide
