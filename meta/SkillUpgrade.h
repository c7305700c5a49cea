#pragma once
#include <cstdint>

namespace riftguard {

// What a press on a skill's upgrade button came to.
enum class SkillUpgradeOutcome {
  Upgraded,
  NotOwned,       // nothing to raise: the player has no record of the skill
  LastLevel,      // the tables hold no next level
  AtHeroLevel,    // a skill may not pass the hero's level (tip 855)
  ShortOfPieces,  // tip 853
  ShortOfGold,    // tip 851 and the gold video
};

// The price of a skill's next level as the tables and the save have it.
struct SkillUpgradePrice {
  bool owned = false;
  bool hasNextLevel = false;
  std::int32_t level = 1;   // the owned level, 1 when not owned
  std::int32_t pieces = 0;  // owned pieces
  std::int32_t needPieces = 0;
  std::int32_t needGold = 0;  // 0 or less: the last level
};

SkillUpgradePrice SkillUpgradePriceOf(std::int32_t skillId);

// The current hero's level from the save (1 without a record).
std::int32_t CurrentHeroLevel();

// What a press on the upgrade button would come to now, outside the
// tutorial, without buying anything: the screens grey the button with it.
SkillUpgradeOutcome UpgradeRefusal(std::int32_t skillId);

// Buys the next level of an owned skill with pieces and gold. A press the
// tutorial drives (guideClick) raises it even when short, taking the
// pieces and the gold only where there are enough of them; nothing raises
// a skill past its last level or past the hero's level. Refusals change
// nothing; the caller shows their tips.
SkillUpgradeOutcome UpgradeSkill(std::int32_t skillId, bool guideClick);

}  // namespace riftguard
