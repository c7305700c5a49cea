/*
 * Folds sampled battle state into one running 64-bit value, where the order of the Add calls
 * matters as much as the numbers.
 */
#include "combat/BattleHash.h"

#include <cmath>
#include <cstdio>

#include "combat/GameController.h"
#include "combat/TeleportationArray.h"

namespace riftguard {

void BattleHash::Add(std::int64_t v) {
  for (int i = 0; i < 8; ++i) {
    // Low byte first; FNV-1a needs the XOR before the multiplication.
    m_value ^= static_cast<std::uint64_t>(v >> (i * 8)) & 0xffu;
    m_value *= 1099511628211ull;
  }
}

// Rounds to thousandths: 1.25 goes in as 1250.
void BattleHash::Add(float v) { Add(static_cast<std::int64_t>(std::llround(static_cast<double>(v) * 1000.0))); }

void BattleHash::Add(const glm::vec3& p) {
  Add(p.x);
  Add(p.y);
}

void BattleHash::Sample(GameController& controller, const TeleportationArray* array) {
  Add(static_cast<std::int64_t>(controller.wave));
  if (Hero* hero = controller.hero.Get()) {
    Add(hero->GetTransform().Position());
    Add(hero->Hp());
  }
  // A missing array still adds a 0, whereas a missing hero adds nothing.
  Add(array ? array->Hp() : 0.f);
  for (const auto& handle : controller.monsterPoolList)
    if (Monster* m = handle.Get()) {
      Add(m->GetTransform().Position());
      Add(m->Hp());
    }
}

std::string BattleHash::Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

}  // namespace riftguard
