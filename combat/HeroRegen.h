#pragma once
#include <cstdint>

namespace riftguard {

class Hero;

// The hero's health and energy coming back on their own: each rises by its
// rate every kPeriod seconds the hero spends below its maximum.
struct HeroRegen {
  static constexpr float kPeriod = 3.f;

  float replyHpt = 0.f, replyMpt = 0.f;  // seconds gathered toward the next rise
  std::int32_t replyHpVal = 1, replyMpVal = 1;

  // The rates of the hero's level, when it has one.
  void ReadRates(const Hero& hero);
  // Nothing comes back to a dead or missing hero.
  void Tick(Hero* hero, float dt);
};

}  // namespace riftguard
