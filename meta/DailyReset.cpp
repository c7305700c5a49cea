/*
 * Puts the daily counters back to their starting values once the moment stored beside each has
 * passed. A component looks at the clock on an interval and runs the rule over the counters when
 * the store is ready. Each counter has its own date, so one can reset while another waits.
 */
#include "meta/DailyReset.h"

#include <string>

#include "base/DLog.h"
#include "base/GameManager.h"
#include "data/save/DateText.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "engine/core/object/World.h"

namespace riftguard {
namespace {

bool ApplyDailyReset(std::string_view dateKey, std::string_view counterKey, PlayerValue resetValue,
                     std::int64_t nowSeconds) {
  const std::string stored = PlayerDataClass::GetValueByKey<std::string>(dateKey);
  if (!ParseDateText(stored)) {
    DLog::Error("unreadable date under " + std::string(dateKey) + ": " + stored);
    return false;
  }
  if (!IsDailyResetDue(stored, nowSeconds)) return false;
  PlayerDataClass::SetValueByKey(counterKey, std::move(resetValue));
  // Counted from now, not from the stored date, so several days away cost one reset instead of one
  // per missed day.
  PlayerDataClass::SetValueByKey(dateKey, NextResetDateText(nowSeconds));
  return true;
}

}  // namespace

bool IsDailyResetDue(std::string_view storedDate, std::int64_t utcNowSeconds) {
  const auto moment = ParseDateText(storedDate);
  return moment && engine::FromCalendar(*moment) < utcNowSeconds;
}

bool ApplyDailyResets(std::int64_t utcNowSeconds) {
  // Held in separate variables because a chained || would stop at the first true and skip the
  // later counters.
  const bool firstWin = ApplyDailyReset(S::firstwin_date, S::today_firstwin_count, PlayerValue{false}, utcNowSeconds);
  const bool draws =
      ApplyDailyReset(S::collect_goldmine_date, S::today_lottery_count, PlayerValue{std::int32_t{0}}, utcNowSeconds);
  const bool riftGold =
      ApplyDailyReset(S::endless_gold_date, S::endless_gold_today, PlayerValue{std::int32_t{0}}, utcNowSeconds);
  return firstWin || draws || riftGold;
}

void DailyResetClock::Update() {
  // Unscaled time keeps the check running while the game is paused or slowed.
  m_sinceCheck += GetWorld().GetTime().UnscaledDeltaTime();
  if (m_sinceCheck < kCheckSeconds) return;
  m_sinceCheck = 0.f;
  if (GameManager::Instance && GameManager::Instance->StoreReady()) ApplyDailyResets(GetWorld().GetTime().UtcNowSeconds());
}

}  // namespace riftguard
