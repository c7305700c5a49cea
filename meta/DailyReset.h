#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/object/Component.h"

namespace riftguard {

// The one rule of the daily counters (the free draws, the first-win bonus
// and the rift's gold): a counter is reset once the reset moment stored beside it lies
// before now; a moment equal to now is not reset yet. A reset stores the
// coming UTC midnight as the next moment.
bool IsDailyResetDue(std::string_view storedDate, std::int64_t utcNowSeconds);

// Applies the rule to every counter: the first-win bonus, the free draws,
// then the rift's gold (each counter is written before its date). True when one was reset.
bool ApplyDailyResets(std::int64_t utcNowSeconds);

// Applies the daily resets while the game runs, so the counters come back
// when midnight passes, not only at the next start.
class DailyResetClock : public engine::Component {
 public:
  static constexpr float kCheckSeconds = 1.f;  // real seconds between two looks at the clock

 protected:
  void Update() override;

 private:
  float m_sinceCheck = 0.f;
};

}  // namespace riftguard
