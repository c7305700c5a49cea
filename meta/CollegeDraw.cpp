/*
 * Rolls skill and talent cards from the pool of the player's chapter, takes the payment and books
 * the result in the save. A purchase runs through Buy: gold check, DrawBatch, payment,
 * AddOrChangeSkills, then one save. The whole batch is rolled before anything is written, so a
 * refused purchase changes nothing. Cards already owned turn into pieces, and a talent's pieces
 * end up with the skill it belongs to.
 */
#include "meta/CollegeDraw.h"

#include <string>
#include <string_view>

#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "base/GoldMath.h"
#include "base/Util.h"
#include "data/tables/CellLists.h"
#include "data/tables/SkillData.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

constexpr std::int32_t kTalentSkillType = 4;

const std::string& RankPoolCell(const DrawPool& pool, bool talent, std::size_t rank) {
  // Static because the function returns a reference, which must outlive the call for ranks above 3
  // too.
  static const std::string none;
  switch (rank) {
    case 0:
      return talent ? pool.SkillTalentRank0Pool : pool.SkillRank0Pool;
    case 1:
      return talent ? pool.SkillTalentRank1Pool : pool.SkillRank1Pool;
    case 2:
      return talent ? pool.SkillTalentRank2Pool : pool.SkillRank2Pool;
    case 3:
      return talent ? pool.SkillTalentRank3Pool : pool.SkillRank3Pool;
    default:
      return none;
  }
}

// Every entry of a pool cell as a skill id; nothing when any is not one,
// since granting "skill 0" would put a broken record into the save.
std::optional<std::vector<std::int32_t>> PoolIds(const std::string& cell) {
  std::vector<std::int32_t> ids;
  for (std::string_view entry : SplitCell(cell, ';')) {
    const std::optional<std::int32_t> id = Config::TryIntValue(entry);
    if (!id || *id <= 0) return std::nullopt;
    ids.push_back(*id);
  }
  return ids;
}

// Cards rolled earlier in a batch are not in the save yet, so they are checked separately. Without
// that, the same id rolled twice in one ten draw would count as new both times.
bool Owned(std::int32_t id, const std::vector<std::int32_t>& drawnThisBatch) {
  if (PlayerDataClass::IfContainsSkillData(id)) return true;
  for (std::int32_t drawn : drawnThisBatch)
    if (drawn == id) return true;
  return false;
}

}  // namespace

// Picks an index with a chance proportional to its weight; the weights need not add up to 1 or
// 100. With {30, 0, 70} the sum is 100, and r = 45 passes over 30 and stops at the running total
// 100, giving index 2. Weights of zero or less can't win, and with no positive weight the result
// is empty. Both loops must skip the same entries, or the running total would no longer match the
// sum.
std::optional<std::size_t> PickWeighted(const std::vector<float>& weights) {
  float sum = 0.f;
  std::optional<std::size_t> lastPositive;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0.f) continue;
    sum += weights[i];
    lastPositive = i;
  }
  if (!lastPositive) return std::nullopt;
  const float r = Util::RandomFloat(0.f, sum);
  float running = 0.f;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0.f) continue;
    running += weights[i];
    if (running > r) return i;
  }
  // r rounded up to the sum itself: the last weight that can win.
  return lastPositive;
}

// Both ends of the range are inclusive. If ranges overlap, the earlier row in the table wins.
const Turns* TurnsForChapter(std::int32_t chapter) {
  for (const Turns& turns : TableDataClassCode::TurnsTable())
    if (turns.FirstStage <= chapter && chapter <= turns.LastStage) return &turns;
  return nullptr;
}

// Makes up to four rolls: skill or talent by the stage's odds, rank by the pool's rates, an id
// from that rank's list with no weighting, and a piece count if the card is already owned. Bad
// table data is logged and gives an empty result.
std::optional<DrawItem> GetLotteryContent(const Turns& turns, const DrawPool& pool,
                                          const std::vector<std::int32_t>& drawnThisBatch) {
  const std::optional<std::size_t> kind =
      PickWeighted({static_cast<float>(turns.SkillOdds), static_cast<float>(turns.SkillTalentOdds)});
  if (!kind) {
    DLog::Error("抽卡失败：阶段" + std::to_string(turns.Id) + "的技能与天赋概率都为0");
    return std::nullopt;
  }
  // Index 1 is the place of SkillTalentOdds in the list passed above, so the order there matters.
  const bool talent = *kind == 1;
  const std::optional<std::size_t> rank = PickWeighted(talent ? pool.SkillTalentRates() : pool.SkillRates());
  if (!rank) {
    DLog::Error("抽卡失败：卡池" + std::to_string(pool.Id) + "没有可抽的品阶");
    return std::nullopt;
  }
  const std::string& cell = RankPoolCell(pool, talent, *rank);
  const std::optional<std::vector<std::int32_t>> ids = PoolIds(cell);
  if (!ids || ids->empty()) {
    DLog::Error("抽卡失败：卡池" + std::to_string(pool.Id) + "品阶" + std::to_string(*rank) + "的技能列表有误：\"" +
                cell + "\"");
    return std::nullopt;
  }
  const std::int32_t id = (*ids)[static_cast<std::size_t>(Util::RandomInt(0, static_cast<std::int32_t>(ids->size())))];
  if (!Owned(id, drawnThisBatch)) return DrawItem{id, 0, true};
  // The bounds are passed as if RandomInt excludes the upper one, hence the + 1: with DebrisLower
  // 5 and DebrisUpper 10 it gets 5 and 11, so that 10 can come up.
  const std::int32_t pieces = Util::RandomInt(turns.DebrisLower, turns.DebrisUpper + 1);
  // Nothing spends a talent's pieces: they go to the skill it belongs to.
  if (const std::int32_t skill = TalentOwnerSkill(id)) return DrawItem{skill, pieces, false, id};
  return DrawItem{id, pieces, false};
}

// All or nothing: one failed roll drops the cards already rolled. It only reads the save; charging
// and granting are up to the caller.
std::optional<std::vector<DrawItem>> DrawBatch(std::int32_t count) {
  const std::int32_t chapter = PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter);
  const Turns* turns = TurnsForChapter(chapter);
  if (!turns) {
    DLog::Error("抽卡失败：没有包含关卡" + std::to_string(chapter) + "的抽卡阶段");
    return std::nullopt;
  }
  const DrawPool* pool = TableDataClassCode::DrawPoolTable().Find(turns->DrawPoolId);
  if (!pool) {
    DLog::Error("抽卡失败：没有卡池" + std::to_string(turns->DrawPoolId));
    return std::nullopt;
  }
  std::vector<DrawItem> items;
  std::vector<std::int32_t> drawn;
  for (std::int32_t k = 0; k < count; ++k) {
    const std::optional<DrawItem> item = GetLotteryContent(*turns, *pool, drawn);
    if (!item) return std::nullopt;
    // For a talent turned into pieces, skillID names the owning skill and not the card that was
    // rolled, so the item is asked for its DrawnID.
    drawn.push_back(item->DrawnID());
    items.push_back(*item);
  }
  return items;
}

// Returns 0 for no owner: an unknown id, a record that is not a talent, or a PreID that is not
// positive or not in the table. Callers test the result as a condition.
std::int32_t TalentOwnerSkill(std::int32_t talentID) {
  const SkillData* talent = TableDataClassCode::SkillDataTable().Find(talentID);
  if (!talent || talent->Type != kTalentSkillType || talent->PreID <= 0) return 0;
  return TableDataClassCode::SkillDataTable().Find(talent->PreID) ? talent->PreID : 0;
}

void MoveTalentPiecesToSkills() {
  // Walks a copy, because the loop changes skill records as it goes.
  for (const SkillsData& record : std::vector<SkillsData>(PlayerDataClass::GetAllSkillsData())) {
    if (record.piece_count <= 0) continue;
    const std::int32_t skillID = TalentOwnerSkill(record.skill_id);
    const SkillsData* skill = skillID ? PlayerDataClass::GetOneSkillsData(skillID) : nullptr;
    if (!skill) continue;
    // The skill is looked up afresh for each talent, so two talents of one skill both add to it.
    // Both records are copied before either is written, so the pointer is not needed after a
    // change.
    SkillsData gaining = *skill;
    gaining.piece_count = AddGold(gaining.piece_count, record.piece_count);
    SkillsData emptied = record;
    emptied.piece_count = 0;
    PlayerDataClass::ChangeSkillsData(emptied);
    PlayerDataClass::ChangeSkillsData(gaining);
  }
}

void AddOrChangeSkills(const std::vector<DrawItem>& items) {
  for (const DrawItem& item : items) {
    // A talent's pieces for a skill not owned yet wait on the talent.
    const bool waitsOnTalent = item.talentID != 0 && !PlayerDataClass::IfContainsSkillData(item.skillID);
    const std::int32_t target = waitsOnTalent ? item.talentID : item.skillID;
    SkillsData* owned = PlayerDataClass::GetOneSkillsData(target);
    if (!owned) {
      // A first copy needs a record before pieces can be added, so the pointer is fetched again
      // afterwards.
      PlayerDataClass::AddSkillsData({target, 1, 0});
      // A new card that came as pieces anyway still keeps them.
      owned = PlayerDataClass::GetOneSkillsData(target);
      if (item.pieceCount <= 0 || !owned) continue;
    } else if (item.pieceCount <= 0) {
      continue;
    }
    SkillsData changed = *owned;
    changed.piece_count = AddGold(changed.piece_count, item.pieceCount);
    PlayerDataClass::ChangeSkillsData(changed);
  }
  // Runs after the whole list, so a skill granted later in the same batch still collects the
  // pieces waiting on its talent.
  MoveTalentPiecesToSkills();
}

bool IsSingleDrawFree() {
  // The count is of draws already used: if SingleDrawFreeTimes were 2, counts 0 and 1 would be
  // free and 2 would be paid.
  return PlayerDataClass::GetValueByKey<std::int32_t>(S::today_lottery_count) < SingleDrawFreeTimes;
}

namespace {

DrawPurchase Buy(std::int32_t count, bool free, std::int32_t price) {
  const std::int32_t gold = PlayerDataClass::GetValueByKey<std::int32_t>(S::gold);
  if (!free && gold < price) return {DrawOutcome::ShortOfGold, {}};
  // Rolled before payment, so a refused batch costs neither gold nor a free draw.
  std::optional<std::vector<DrawItem>> items = DrawBatch(count);
  if (!items) return {DrawOutcome::Refused, {}};
  if (free) {
    PlayerDataClass::SetValueByKey(
        S::today_lottery_count, PlayerDataClass::GetValueByKey<std::int32_t>(S::today_lottery_count) + 1);
  } else {
    PlayerDataClass::SetValueByKey(S::gold, gold - price);
  }
  AddOrChangeSkills(*items);
  // Saved once, after both payment and cards are booked, so that the two are written together.
  PlayerDataClass::Singleton().SaveData();
  return {DrawOutcome::Drawn, std::move(*items)};
}

}  // namespace

DrawPurchase BuySingleDraw() { return Buy(1, IsSingleDrawFree(), SingleDrawNeedGoldCount); }

// Takes the payment for cards chosen by the caller; the items are passed through and not added to
// the save here. A free draw is used up first, even when waived is set; waived only drops the gold
// price.
DrawPurchase PayScriptedSingleDraw(std::vector<DrawItem> items, bool waived) {
  if (IsSingleDrawFree()) {
    PlayerDataClass::SetValueByKey(
        S::today_lottery_count, PlayerDataClass::GetValueByKey<std::int32_t>(S::today_lottery_count) + 1);
  } else if (!waived) {
    const std::int32_t gold = PlayerDataClass::GetValueByKey<std::int32_t>(S::gold);
    if (gold < SingleDrawNeedGoldCount) return {DrawOutcome::ShortOfGold, {}};
    PlayerDataClass::SetValueByKey(S::gold, gold - SingleDrawNeedGoldCount);
  }
  PlayerDataClass::Singleton().SaveData();
  return {DrawOutcome::Drawn, std::move(items)};
}

// Always paid, and it leaves the daily free count alone.
DrawPurchase BuyTenDraw() { return Buy(10, false, TenDrawNeedGoldCount); }

}  // namespace riftguard
