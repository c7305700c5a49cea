#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "meta/CollegeDraw.h"

namespace riftguard {

struct Guide;

// The rules of guide steps that need no scene: kinds, the drag reach, where
// the dialogue goes and the scripted grants.
namespace guide {

enum class StepType : std::int32_t {
  Tap = 0,
  FirstHit = 1,
  Drag = 2,
  EnemyTap = 3,
  GrantSkill = 4,
  ChapterAbove = 5,
  LevelGrant = 6,
};

// A guided drag ends on its destination within this many canvas units.
inline constexpr float kDragReach = 60.f;
// The button over a world target, and its offset from the target's point on screen.
inline constexpr glm::vec2 kWorldTargetSize{400.f, 400.f};
inline constexpr glm::vec2 kWorldTargetOffset{0.f, 40.f};
// A target's button is this much larger than the target.
inline constexpr float kTargetMargin = 15.f;
inline constexpr float kEnemyButtonSize = 100.f;
inline constexpr float kEnemyScreenMargin = 50.f;
// Views that open with an animation: their steps wait this long, in real
// seconds (the battle may be paused).
inline constexpr float kPopViewWait = 0.5f;

bool WithinDragReach(const glm::vec3& point, const glm::vec3& destination);
bool IsPopView(std::string_view viewName);

// The new y of a dialogue panel of height h whose centre is at y, when it
// would cover the target point's y `t` (canvas units, y up); none when it
// stays.
std::optional<float> DialogueYOutOfTheWay(float y, float h, float t, float screenHeight, float nextButtonHeight);

// A stretch of canvas height (y up) that the dialogue keeps off.
struct Band {
  float low = 0.f, high = 0.f;
};
// What a pointer at the point's y `t` covers: the thing pointed at, `extent`
// above and below its middle, and the hand reaching `reach` below the tip
// (above it when `handAbove`), with `gap` to spare on both sides.
Band PointerBand(float t, float extent, bool handAbove, float reach, float gap);
// The dialogue's y, for a panel of height h whose middle is at y, once it
// keeps off every band and stays on a screen `screenHeight` high: y itself
// when it does already, else the nearest such place just beside a band.
// When no place keeps off them all, the nearest one that keeps off the
// first band.
float DialogueClearOf(float y, float h, std::span<const Band> bands, float screenHeight);

// The scripted item of a grant step (Value skill;pieces), or of a level step
// (Value level;skill;pieces); none when the cell does not name a skill.
struct Grant {
  std::int32_t skillId = 0;
  std::int32_t pieces = 0;
};
std::optional<Grant> GrantOf(const Guide& row);
// The level of a level step (its first number).
std::int32_t LevelOf(const Guide& row);

// Owns the skill with at least that many pieces.
bool OwnsWithPieces(const Grant& grant);
// Grants the item by ownership: an unowned skill is added at level 1 with
// the pieces, an owned one gets the pieces. Returns the card to show.
DrawItem GrantItem(const Grant& grant);
// The card of a grant already made (shown again, granting nothing).
DrawItem CardOf(const Grant& grant);

// The level of the current hero in the save (1 without one).
std::int32_t CurrentHeroLevel();
// The player owns an active skill that the current hero has not equipped.
bool OwnsUnequippedActiveSkill();

}  // namespace guide
}  // namespace riftguard
