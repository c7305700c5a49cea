/*
 * Settles an endless run against the save: it raises the stored best wave, then credits the gold
 * the daily limit still allows and returns the figures.
 */
#include "combat/EndlessRewards.h"

#include <algorithm>

#include "base/Config.h"
#include "base/GoldMath.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "data/tables/EndlessWaveRule.h"

namespace riftguard {

EndlessPayout PayEndlessRewards(std::int32_t wavesReached) {
  EndlessPayout payout;
  payout.wavesReached = std::max(0, wavesReached);
  const auto best = PlayerDataClass::GetValueByKey<std::int32_t>(S::endless_best_wave);
  // Equalling the best is no new record and leaves the save's best untouched.
  payout.newBest = payout.wavesReached > best;
  payout.bestWave = std::max(best, payout.wavesReached);
  if (payout.newBest) PlayerDataClass::SetValueByKey(S::endless_best_wave, payout.bestWave);

  payout.earned = EndlessGoldFor(payout.wavesReached);
  const auto today = std::max(0, PlayerDataClass::GetValueByKey<std::int32_t>(S::endless_gold_today));
  // With a limit of 500, 450 already paid and 120 earned, this pays 50; a limit already passed
  // gives 0. The clamp needs earned to be at least 0.
  payout.paid = std::clamp(Config::EndlessDailyGoldLimit - today, 0, payout.earned);
  payout.paidToday = today + payout.paid;
  if (payout.paid > 0) {
    PlayerDataClass::SetValueByKey(S::endless_gold_today, payout.paidToday);
    PlayerDataClass::SetValueByKey(S::gold, AddGold(PlayerDataClass::GetValueByKey<std::int32_t>(S::gold), payout.paid));
  }
  return payout;
}

}  // namespace riftguard
