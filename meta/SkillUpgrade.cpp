/*
 * Prices a skill's next level from the tables and the save, tells whether it can be bought, and
 * buys it. The check and the purchase both start from the same price and test in the same order,
 * so a greyed button and a normal press agree on the reason. The hero's level is tested last,
 * after pieces and gold.
 */
#include "meta/SkillUpgrade.h"

#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "base/GoldMath.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {

SkillUpgradePrice SkillUpgradePriceOf(std::int32_t skillId) {
  SkillUpgradePrice price;
  const SkillData* skill = TableDataClassCode::SkillDataTable().Find(skillId);
  const SkillsData* owned = PlayerDataClass::GetOneSkillsData(skillId);
  price.owned = owned != nullptr;
  price.level = owned ? owned->skill_level : 1;
  price.pieces = owned ? owned->piece_count : 0;
  // The ownership fields are filled before this exit, so a skill without a table row still reports
  // its record, with no next level.
  if (!skill) return price;
  // The row is keyed by the skill's rank and its present level, and holds the cost of leaving that
  // level.
  if (const SkillRank* rank = TableDataClassCode::SkillRankTable().Find(TableKey(skill->Rank, price.level))) {
    price.needPieces = rank->UpgradeNeedDebris;
    price.needGold = rank->UpgradeNeedGold;
  }
  // A next level needs a price and the row of values it would use.
  price.hasNextLevel = price.needGold > 0 && price.level < skill->UpgradeLevelMax &&
                       TableDataClassCode::SkillLevelTable().Contains(TableKey(skillId, price.level + 1));
  return price;
}

std::int32_t CurrentHeroLevel() {
  const auto heroId = PlayerDataClass::GetValueByKey<std::int32_t>(S::current_heroid);
  const HerosData* hero = PlayerDataClass::GetOneHerosData(heroId);
  return hero ? hero->hero_level : 1;
}

SkillUpgradeOutcome UpgradeRefusal(std::int32_t skillId) {
  const SkillUpgradePrice price = SkillUpgradePriceOf(skillId);
  if (!price.owned) return SkillUpgradeOutcome::NotOwned;
  if (!price.hasNextLevel) return SkillUpgradeOutcome::LastLevel;
  const auto gold = PlayerDataClass::GetValueByKey<std::int32_t>(S::gold);
  if (price.pieces < price.needPieces) return SkillUpgradeOutcome::ShortOfPieces;
  if (gold < price.needGold) return SkillUpgradeOutcome::ShortOfGold;
  if (price.level >= CurrentHeroLevel()) return SkillUpgradeOutcome::AtHeroLevel;
  return SkillUpgradeOutcome::Upgraded;
}

SkillUpgradeOutcome UpgradeSkill(std::int32_t skillId, bool guideClick) {
  const SkillUpgradePrice price = SkillUpgradePriceOf(skillId);
  if (!price.owned) return SkillUpgradeOutcome::NotOwned;
  if (!price.hasNextLevel) return SkillUpgradeOutcome::LastLevel;
  const auto gold = PlayerDataClass::GetValueByKey<std::int32_t>(S::gold);
  const bool enoughPieces = price.pieces >= price.needPieces;
  const bool enoughGold = gold >= price.needGold;
  // With 12 of 10 pieces but 100 of 500 gold, a normal press ends here as ShortOfGold. A tutorial
  // press goes on, takes 10 pieces and leaves the gold alone.
  if (!(enoughPieces && enoughGold) && !guideClick)
    return enoughPieces ? SkillUpgradeOutcome::ShortOfGold : SkillUpgradeOutcome::ShortOfPieces;
  if (price.level >= CurrentHeroLevel()) return SkillUpgradeOutcome::AtHeroLevel;
  if (enoughGold) PlayerDataClass::SetValueByKey(S::gold, AddGold(gold, -price.needGold));
  // Ownership was checked above, so the record exists. The change is made on a copy and written
  // back in one call, level and pieces together.
  SkillsData raised = *PlayerDataClass::GetOneSkillsData(skillId);
  raised.skill_level += 1;
  if (enoughPieces) raised.piece_count -= price.needPieces;
  PlayerDataClass::ChangeSkillsData(raised);
  return SkillUpgradeOutcome::Upgraded;
}

}  // namespace riftguard
