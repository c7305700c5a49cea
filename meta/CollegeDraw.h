#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "data/tables/DrawPool.h"
#include "data/tables/Turns.h"

namespace riftguard {

// One card of a draw result: a skill new to the player, or pieces of one
// that is owned already (or drawn earlier in the same batch). A talent that
// comes again turns into pieces of the skill it belongs to: `skillID` is then
// that skill and `talentID` the talent that was drawn.
struct DrawItem {
  std::int32_t skillID = 0;
  std::int32_t pieceCount = 0;
  bool isNew = false;
  std::int32_t talentID = 0;

  // The id the pool gave, which later draws of the batch compare against.
  std::int32_t DrawnID() const { return talentID != 0 ? talentID : skillID; }
};

// The college's prices and its free single draws a day.
inline constexpr std::int32_t SingleDrawNeedGoldCount = 150;
inline constexpr std::int32_t TenDrawNeedGoldCount = 1350;
inline constexpr std::int32_t SingleDrawFreeTimes = 5;

// The index of one weight, chosen with the chance weight / sum: r is drawn
// in [0, sum) and the first running sum above r wins, so a weight of 0 (or
// less) never does. Nothing when no weight is positive.
std::optional<std::size_t> PickWeighted(const std::vector<float>& weights);

// The stage bracket the chapter lies in, first in table order; none when
// the table does not cover it.
const Turns* TurnsForChapter(std::int32_t chapter);

// One draw from the bracket's pool: the kind by the bracket's odds, the
// rank by the pool's rates, then a skill of that rank with equal chance.
// `drawnThisBatch` holds the ids drawn before in the same batch (they come
// as pieces). Nothing, and the fault logged, when the chosen pool is empty
// or holds an entry that is not a skill id.
std::optional<DrawItem> GetLotteryContent(const Turns& turns, const DrawPool& pool,
                                          const std::vector<std::int32_t>& drawnThisBatch);

// `count` draws for the player's current chapter; nothing (logged) when any
// of them fails, so that a batch is whole or not at all.
std::optional<std::vector<DrawItem>> DrawBatch(std::int32_t count);

// The skill a talent belongs to (its PreID); 0 for any other skill, or a
// talent whose skill is not in the table.
std::int32_t TalentOwnerSkill(std::int32_t talentID);

// Writes a result into the save: a new skill at level 1 with no pieces,
// the pieces of any other onto the owned record. Pieces of a skill the
// player does not own yet (a talent's duplicate) wait on the talent's record
// and move to the skill once it is owned, as do pieces older saves hold on
// talents.
void AddOrChangeSkills(const std::vector<DrawItem>& items);

// Moves the pieces that owned talents hold onto their owned skills.
void MoveTalentPiecesToSkills();

// How a purchase at the college ended.
enum class DrawOutcome { Drawn, ShortOfGold, Refused };

struct DrawPurchase {
  DrawOutcome outcome = DrawOutcome::Refused;
  std::vector<DrawItem> items;
};

// True while the player has free single draws left today.
bool IsSingleDrawFree();

// The single draw (free while "today_lottery_count" is below five) and the
// ten draw. The cards are drawn first; only a whole result is paid for
// (gold or a free draw) and granted, and the save written once. Short of
// gold or a failed draw change nothing.
DrawPurchase BuySingleDraw();
// A single draw whose cards are given (the tutorial's, granted by it): paid
// as a single draw, a forwarded tutorial press waiving the gold, and
// nothing granted here.
DrawPurchase PayScriptedSingleDraw(std::vector<DrawItem> items, bool waived);
DrawPurchase BuyTenDraw();

}  // namespace riftguard
