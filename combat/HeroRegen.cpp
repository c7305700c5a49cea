/*
 * Pays health and energy back to a living hero from two separate timers, in amounts that ReadRates
 * copies from the hero's level record.
 */
#include "combat/HeroRegen.h"

#include "combat/Hero.h"

namespace riftguard {

void HeroRegen::ReadRates(const Hero& hero) {
  if (!hero.heroLevelTableData) return;
  replyHpVal = hero.heroLevelTableData->HpRecover;
  replyMpVal = hero.heroLevelTableData->EnergyRecover;
}

void HeroRegen::Tick(Hero* hero, float dt) {
  if (!hero || hero->IsDead()) return;
  if (hero->Hp() < hero->MaxHp()) {
    replyHpt += dt;
    if (replyHpt >= kPeriod) {
      // Subtracting keeps the overshoot: 3.1 seconds gathered leave 0.1 toward the next rise.
      replyHpt -= kPeriod;
      hero->SetHpValue(static_cast<float>(replyHpVal), true, false);
    }
  }
  if (hero->Mp() < hero->MaxMp()) {
    replyMpt += dt;
    if (replyMpt >= kPeriod) {
      replyMpt -= kPeriod;
      hero->SetMpValue(static_cast<float>(replyMpVal));
    }
  }
}

}  // namespace riftguard
