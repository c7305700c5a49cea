#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "data/tables/DrawPool.h"
#include "data/tables/Turns.h"

namespace riftguard {

// One card of a draw result: a skill new to the player, or pieces of one
// that is owned already (or drawn earlier in the same batch).
struct DrawItem {
  std::int32_t skillID = 0;
  std::int32_t pieceCount = 0;
  bool isNew = false;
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

// Writes a result into the save: a new skill at level 1 with no pieces,
// the pieces of any other onto the owned record.
void AddOrChangeSkills(const std::vector<DrawItem>& items);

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
