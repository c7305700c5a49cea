/*
 * Works out a victory's gold and writes it to the save with the stage progress and the day's
 * first-win mark. The repeat reduction comes before the doubling, so a replay can still earn the
 * daily bonus on its reduced gold.
 */
#include "combat/BattleRewards.h"

#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "base/GoldMath.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {

VictoryPayout PayVictoryRewards(std::int32_t stageId) {
  const StageData* stage = TableDataClassCode::StageDataTable().Find(stageId);
  std::int32_t gold = stage ? stage->GoldBonus : 0;
  const auto chapter = PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter);
  std::int32_t newChapter = 0;
  if (stageId < chapter) {
    // Multiplied in 64 bits so large gold can't overflow before the division, which drops
    // fractions: at 20 percent, 99 gives 19.
    gold = static_cast<std::int32_t>(static_cast<std::int64_t>(gold) * Config::RepeatLevelGoldPercent / 100);
  } else {
    newChapter = chapter + 1;
    PlayerDataClass::SetValueByKey(S::chapter, newChapter);
    // The result view tells the analytics user of the new stage.
    DLog::L("{\"CurrentStage\":" + std::to_string(newChapter) + "}", DLog::BattleTag);
  }
  const bool firstWinPaid = PlayerDataClass::GetValueByKey<bool>(S::today_firstwin_count);
  if (!firstWinPaid) PlayerDataClass::SetValueByKey(S::today_firstwin_count, true);
  // Adding the gold to itself doubles it: 50 pays 100 on the day's first win.
  const VictoryPayout payout{gold, !firstWinPaid, firstWinPaid ? gold : AddGold(gold, gold), newChapter};
  PlayerDataClass::SetValueByKey(S::gold, AddGold(PlayerDataClass::GetValueByKey<std::int32_t>(S::gold), payout.paid));
  return payout;
}

}  // namespace riftguard
